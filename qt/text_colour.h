#pragma once
// A control's text colour on a widget. The core's colour reference keeps red in the
// low byte; the toolkit's default colour is whatever the palette gives normal text.

#include <initializer_list>

#include <QColor>
#include <QPalette>

#include "platform/colour.h"

class QWidget;

namespace rx::qt {

// The colour a reference names; an invalid QColor for the palette's default.
QColor qtColour(Colour colour);

// Paints the widget's text in roles with the colour; a disabled widget stays greyed.
void showTextColour(QWidget& widget, Colour colour, std::initializer_list<QPalette::ColorRole> roles);

// A highlighted widget stands on a pale yellow ground, apart from the red change mark;
// a widget never highlighted keeps its palette untouched.
void showHighlight(QWidget& widget, bool highlighted);

}  // namespace rx::qt
