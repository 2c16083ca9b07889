#include "link/volts.h"

#include <cmath>
#include <string>

namespace rx::link {

Text voltsFromByte(std::uint8_t b) {
  // Exact in single precision for every byte, and so are its tenths: no rounding
  // error can move a half.
  const float volts = static_cast<float>(b) * 10.0f / 256.0f;
  const long tenths = std::lround(volts * 10.0f);
  return asciiText(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
}

}  // namespace rx::link
