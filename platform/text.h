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

// Unicode's control characters (U+0000..U+001F, U+007F..U+009F) and the line and paragraph
// separators (U+2028, U+2029): each breaks or hides a line where it is shown, so nothing the
// module may store as a text or a password holds one.
inline bool isControlOrSeparator(char16_t unit) {
  return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 || unit == 0x2029;
}
bool holdsControlOrSeparator(const Text& text);

}  // namespace rx
