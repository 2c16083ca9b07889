#pragma once
// Names in a list, as one text the binding can still show piece by piece.

#include <vector>

#include "platform/text.h"

namespace rx {

// "A、B、C": filled pair by pair from one pattern, so each name translates on its own.
Text listed(const std::vector<Text>& names);

}  // namespace rx
