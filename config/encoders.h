#pragma once
// How the write requests encode values: hexadecimal digits, and the byte each kind of
// text field stands for. A field's text that holds no such byte gives nothing, so that
// no request ever carries a guessed value.

#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace rx::config {

// Two upper-case hexadecimal digits: 0 gives "00", 171 gives "AB".
Text ByteToHex(std::uint8_t b);
// Two decimal digits, the first "0" below 10; v is at most 99.
Text TwoDigits(std::uint8_t v);

// A threshold in tenths of a volt, 0..99 (two digits on the wire): "5" and "5." give 50,
// a lone "." gives 0 (as does the coefficient's).
std::optional<std::uint8_t> thresholdTenths(const Text& volts);
// The window coefficient on the write scale of 255 counts for 10 V: "1.0" gives 26.
std::optional<std::uint8_t> coefficientByte(const Text& volts);
// The alarm count, which travels as one hexadecimal digit: 0..15.
std::optional<std::uint8_t> countByte(const Text& count);
// The alarm interval in minutes, 0..255.
std::optional<std::uint8_t> intervalByte(const Text& minutes);

}  // namespace rx::config
