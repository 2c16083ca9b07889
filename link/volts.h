#pragma once
// A byte of the module's analog scale as volts: b stands for b × 10 / 256 V. Thresholds
// and analog readings both travel in it.

#include <cstdint>

#include "platform/text.h"

namespace rx::link {

// The volts with one decimal, halves away from zero: 0 → "0.0", 32 → "1.3", 255 → "10.0".
Text voltsFromByte(std::uint8_t b);

}  // namespace rx::link
