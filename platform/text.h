#pragma once
// Text is UTF-16 throughout; a length counts code units.

#include <string>

namespace rx {

using Text = std::u16string;

// The application's title: what a message box shows when given none.
inline const Text AppTitle = u"RX58L0103";

// ASCII text one character a code unit; used for port names, codes and digits.
Text asciiText(const std::string& ascii);
// UTF-8 of a text, for diagnostics.
std::string utf8(const Text& text);
Text fromUtf8(const std::string& text);

// U+0000..U+001F and U+007F: nothing the module may store as a text or a password holds one.
inline bool isControlCharacter(char16_t unit) { return unit < 0x20 || unit == 0x7F; }
bool holdsControlCharacter(const Text& text);

}  // namespace rx
