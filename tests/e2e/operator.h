#pragma once
// What an operator does with the widgets: the mouse and the keyboard through QTest on
// the real widgets, text from an input method where a keyboard has no key for it.

#include <QString>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace rx::e2e {

// Opens the list and clicks the entry.
void pick(QComboBox& list, const QString& entry);
void click(QAbstractButton& button);
// Clicks the box itself, where the mouse ticks it.
void tick(QCheckBox& box);
// Clicks the page's tab.
void showPage(QTabWidget& tabs, int page);
// Clicks into the field, takes its text away with Backspace and types the new one:
// ASCII from the keyboard, any other character committed by an input method.
void retype(QLineEdit& field, const QString& text);
void type(QLineEdit& field, const QString& text);
// One input method commit of the whole text.
void commit(QLineEdit& field, const QString& text);
// The next file dialog to open is answered with this file, as if picked in it.
void chooseInNextFileDialog(const QString& file);

}  // namespace rx::e2e
