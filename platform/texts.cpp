/*
 * Fills numbered placeholders and keeps each distinct pattern once, in a list shared by the whole
 * process.
 */
#include "platform/texts.h"

#include <algorithm>

namespace rx {
namespace {

std::vector<Text>& patterns() {
  static std::vector<Text> known;
  return known;
}

}  // namespace

Text fillIn(const Text& pattern, std::initializer_list<Text> arguments) {
  if (std::find(patterns().begin(), patterns().end(), pattern) == patterns().end()) patterns().push_back(pattern);
  Text out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A character below '1' wraps to a huge index, so "%0", like a final '%' or a number without
    // an argument, is copied as it stands.
    const std::size_t n = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - u'1') : arguments.size();
    if (pattern[i] == u'%' && n < arguments.size()) {
      out += arguments.begin()[n];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

const std::vector<Text>& filledPatterns() { return patterns(); }

}  // namespace rx
