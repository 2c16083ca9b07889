#pragma once
// A field's text as the screen holds it, read into the value it stands for after the
// field's change rule has run, and a value written back as the screen shows it. A text
// the rule would empty, or that holds no value (a lone "."), reads as unknown.

#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace rx::config {

// At most three characters, the second a point: "5", "5.", "5.5"; 0..9.9 V in tenths.
std::optional<std::uint8_t> thresholdFromText(const Text& text);
// 0..2.0 V in tenths; a longer text is first rounded to one decimal ("0.25" is 0.3).
std::optional<std::uint8_t> coefficientFromText(const Text& text);
// Whole numbers in any number of digits ("007" is 7): 1..15 and 1..255.
std::optional<std::uint8_t> countFromText(const Text& text);
std::optional<std::uint8_t> intervalFromText(const Text& text);

// Tenths of a volt with one decimal: 80 gives "8.0".
Text voltsText(std::uint8_t tenths);

}  // namespace rx::config
