#include "config/message_text.h"

namespace rx::config {
namespace {

constexpr char16_t ReplacementCharacter = u'\uFFFD';

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isPairAt(const std::u16string& units, std::size_t k) {
  return isHighSurrogate(units[k]) && k + 1 < units.size() && isLowSurrogate(units[k + 1]);
}

}  // namespace

std::u16string showableMessage(std::u16string units) {
  for (std::size_t k = 0; k < units.size(); ++k) {
    if (isPairAt(units, k)) {
      ++k;
      continue;
    }
    if (isControlOrSeparator(units[k]) || isHighSurrogate(units[k]) || isLowSurrogate(units[k]))
      units[k] = ReplacementCharacter;
  }
  return units;
}

bool isHoldableMessage(const std::u16string& text) {
  if (text.size() > MessageMaxLength) return false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (isPairAt(text, k)) {
      ++k;
      continue;
    }
    if (isControlOrSeparator(text[k]) || isHighSurrogate(text[k]) || isLowSurrogate(text[k]))
      return false;
  }
  return true;
}

}  // namespace rx::config
