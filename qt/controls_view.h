#pragma once
// Qt widgets drawn from the core's controls and bound to them both ways: the widget
// shows the control's text, value, colour, enabled state and tool tip, and feeds the
// operator's actions into the control's events with the toolkit semantics the logic
// expects (see platform/controls.h).

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QWidget;

namespace rx {
class Button;
class CheckBox;
class ComboBox;
class Container;
class Control;
class Label;
class Picture;
class ProgressBar;
class StatusBar;
class TextBox;
}  // namespace rx

namespace rx::qt {

QLineEdit* makeTextBox(TextBox& box, QWidget* parent);
QCheckBox* makeCheckBox(CheckBox& box, QWidget* parent);
QComboBox* makeComboBox(ComboBox& box, QWidget* parent);
QPushButton* makeButton(Button& button, QWidget* parent);
QLabel* makeLabel(Label& label, QWidget* parent);
// A clickable picture from an SVG resource path.
QLabel* makePicture(Picture& picture, const char* svgResource, QWidget* parent);
QGroupBox* makeFrame(Container& frame, QWidget* parent);
QProgressBar* makeProgressBar(ProgressBar& bar, QWidget* parent);
// One label a panel, named Panel1, Panel2, ...; a click on a panel presses it.
QStatusBar* makeStatusBar(StatusBar& bar, QWidget* parent);
// Keeps a widget's enabled state (and tool tip) in step with a control's.
void bindEnabled(Control& control, QWidget* widget);

}  // namespace rx::qt
