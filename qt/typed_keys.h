#pragma once
// Which character codes a key press types, as the key event of a text field or list
// box receives them.

#include <QString>

class QKeyEvent;

namespace rx::qt {

// The codes the key types: Backspace 8, Enter 13, Esc 27, Ctrl+letter 1..26 (Ctrl+V is
// 22), otherwise the key's text. Empty for a key that types nothing: cursor keys,
// Delete, Tab, function keys, Alt combinations.
QString typedCharacters(const QKeyEvent& event);

}  // namespace rx::qt
