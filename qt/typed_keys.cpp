/*
 * Turns a key event into the character codes it types, trying the fixed keys first, then the
 * modifiers and last the event's own text.
 */
#include "qt/typed_keys.h"

#include <QKeyEvent>

namespace rx::qt {
namespace {

// Refuses the control codes below 32 and 127, the delete code.
bool printable(QChar unit) { return unit.unicode() >= 32 && unit.unicode() != 127; }

}  // namespace

QString typedCharacters(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Backspace:
      return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QString(QChar(13));
    case Qt::Key_Escape:
      return QString(QChar(27));
    default:
      break;
  }
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return {};
  // Key codes of the letters are consecutive, so Ctrl+C gives 'C' - 'A' + 1 = 3.
  if (modifiers & Qt::ControlModifier) {
    // The text Ctrl+letter carries differs between platforms; the code does not.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar(key - Qt::Key_A + 1));
    return {};
  }
  const QString text = event.text();
  for (QChar unit : text)
    if (!printable(unit)) return {};
  return text;
}

}  // namespace rx::qt
