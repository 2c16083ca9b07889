#pragma once
// A raw byte of the module's analog scale as volts: b stands for b × 10 / 256 V.

#include <cstdint>

#include "platform/text.h"

namespace rx::channels {

// The volts with one decimal, halves away from zero: 0 → "0.0", 32 → "1.3", 255 → "10.0".
Text VoltsFromByte(std::uint8_t b);

}  // namespace rx::channels
