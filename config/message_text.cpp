/*
 * Decides which UTF-16 code units a text field can show, and replaces or spells out the others.
 * All three message functions go through forEachUnit, so they agree on what is showable.
 */
#include "config/message_text.h"

namespace rx::config {
namespace {

constexpr char16_t ReplacementCharacter = u'\uFFFD';

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isPairAt(const std::u16string& units, std::size_t k) {
  return isHighSurrogate(units[k]) && k + 1 < units.size() && isLowSurrogate(units[k + 1]);
}
// Applied to units outside a whole pair, so a surrogate that gets here stands alone.
bool isUnshowable(char16_t unit) { return isControlOrSeparator(unit) || isHighSurrogate(unit) || isLowSurrogate(unit); }

// Calls each(k, showable) for every code unit, a whole surrogate pair once, at its first.
template <typename Each>
void forEachUnit(const std::u16string& units, Each each) {
  for (std::size_t k = 0; k < units.size(); ++k) {
    if (isPairAt(units, k)) {
      each(k, true);
      // Steps over the low half, which would otherwise be judged as a lone surrogate.
      ++k;
      each(k, true);
      continue;
    }
    each(k, !isUnshowable(units[k]));
  }
}

}  // namespace

std::u16string showableMessage(std::u16string units) {
  forEachUnit(units, [&units](std::size_t k, bool showable) {
    // One unit replaces one unit, so the length and the positions stay the same.
    if (!showable) units[k] = ReplacementCharacter;
  });
  return units;
}

bool isShowableMessage(const std::u16string& units) {
  bool showable = true;
  forEachUnit(units, [&showable](std::size_t, bool shows) { showable = showable && shows; });
  return showable;
}

std::u16string spelledMessage(const std::u16string& units) {
  std::u16string spelled;
  forEachUnit(units, [&](std::size_t k, bool showable) {
    if (showable && units[k] != u'\\') {
      spelled.push_back(units[k]);
      return;
    }
    static constexpr char16_t Hex[] = u"0123456789ABCDEF";
    spelled += u"\\u";
    // Takes four bits at a time from the top: a lone 0xD83D gives D, 8, 3, D.
    for (int shift = 12; shift >= 0; shift -= 4) spelled.push_back(Hex[(units[k] >> shift) & 0xF]);
  });
  return spelled;
}

bool isHoldableMessage(const std::u16string& text) {
  // The length counts code units, so a surrogate pair takes two.
  return text.size() <= MessageMaxLength && isShowableMessage(text);
}

}  // namespace rx::config
