/*
 * Replaces what cannot be shown one for one, so the text has as many units as came in.
 */
#include "config/shown_text.h"

namespace rx::config {
namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

char16_t shownAlone(char16_t unit) {
  return isControlOrSeparator(unit) || isSurrogate(unit) ? ReplacementCharacter : unit;
}

}  // namespace

Text shownPassword(char16_t first, char16_t second) {
  // The pair is tested before its halves, which would both be replaced alone: D83D DE00 stays
  // whole, while D83D 0041 becomes U+FFFD and "A".
  if (isHighSurrogate(first) && isLowSurrogate(second)) return Text{first, second};
  return Text{shownAlone(first), shownAlone(second)};
}

char16_t shownVersionChar(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x7E ? static_cast<char16_t>(byte) : ReplacementCharacter;
}

}  // namespace rx::config
