#pragma once
// Decoding the ASCII fields that write requests carry, and the one-character
// codes that name channels and phone numbers.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace rx::sim {

// '0'..'9', 'A'..'F' (upper case only: the tool never sends lower case).
std::optional<std::uint8_t> hexDigitValue(std::uint8_t ascii);
std::optional<std::uint8_t> hexByteValue(std::uint8_t high, std::uint8_t low);
std::optional<std::uint8_t> decimalPairValue(std::uint8_t tens, std::uint8_t units);
bool isDecimalDigit(std::uint8_t ascii);

// '1'..'9', 'A', 'B', 'C' for channels 0..11.
std::optional<std::size_t> channelIndex(std::uint8_t code);
std::uint8_t channelCode(std::size_t index);

// '1'..'5' for phone numbers 0..4.
std::optional<std::size_t> phoneIndex(std::uint8_t code);

}  // namespace rx::sim
