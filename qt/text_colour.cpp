/*
 * Recolours chosen roles of a widget's palette and leaves the others as they are. QApplication's
 * palette for the widget's class supplies the standard colours to go back to.
 */
#include "qt/text_colour.h"

#include <QApplication>
#include <QWidget>

namespace rx::qt {

// Red comes from the low byte: 0x102030 gives red 48, green 32 and blue 16.
QColor qtColour(Colour colour) {
  if (colour > 0xFFFFFF) return {};  // a system colour: the palette's own
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

void showTextColour(QWidget& widget, Colour colour, std::initializer_list<QPalette::ColorRole> roles) {
  const QColor shown = qtColour(colour);
  const QPalette standard = QApplication::palette(&widget);
  QPalette palette = widget.palette();
  for (QPalette::ColorRole role : roles) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, role, shown.isValid() ? shown : standard.color(group, role));
    }
    palette.setColor(QPalette::Disabled, role, standard.color(QPalette::Disabled, role));
  }
  if (palette != widget.palette()) widget.setPalette(palette);
}

void showHighlight(QWidget& widget, bool highlighted) {
  static const char* const Shown = "rxHighlighted";
  // An unset property reads as false, so switching off a highlight that is not on ends here.
  if (!highlighted && !widget.property(Shown).toBool()) return;
  widget.setProperty(Shown, highlighted);
  const QPalette standard = QApplication::palette(&widget);
  QPalette palette = widget.palette();
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, role, highlighted ? QColor(255, 236, 140) : standard.color(group, role));
  // Without this, a child widget that does not paint its own background would not show the Window
  // colour.
  widget.setAutoFillBackground(highlighted);
  widget.setPalette(palette);
}

}  // namespace rx::qt
