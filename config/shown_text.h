#pragma once
// How module answers that hold no showable character appear on screen. Such a unit or
// byte shows as U+FFFD, the replacement character: the field keeps its length, the
// operator sees that something unreadable came, and the field never holds a code that
// a text widget would drop or alter (so a later write sends what the field shows).

#include <cstdint>

#include "platform/text.h"

namespace rx::config {

inline constexpr char16_t ReplacementCharacter = u'\uFFFD';

// The two code units of a password answer. A control character (U+0000..U+001F, U+007F) and a surrogate that is not half of
// a complete pair (high first, low second) show as the replacement character; a
// complete pair stays, one character in two units, and round-trips through a set.
Text shownPassword(char16_t first, char16_t second);

// A version byte: printable ASCII (0x20..0x7E) as itself, anything else as the
// replacement character, so the version keeps its six characters.
char16_t shownVersionChar(std::uint8_t byte);

}  // namespace rx::config
