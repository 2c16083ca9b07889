/*
 * Converts single ASCII characters and pairs to numbers, and channel and phone codes to zero-based
 * indexes, answering with no value for a character outside the accepted range.
 */
#include "sim/ascii_fields.h"

#include "sim/module_state.h"

namespace rx::sim {

std::optional<std::uint8_t> hexDigitValue(std::uint8_t ascii) {
  if (isDecimalDigit(ascii)) return static_cast<std::uint8_t>(ascii - '0');
  if (ascii >= 'A' && ascii <= 'F') return static_cast<std::uint8_t>(ascii - 'A' + 10);
  return std::nullopt;
}

// Both digits must be valid: '3' and 'A' give 3 * 16 + 10 = 58.
std::optional<std::uint8_t> hexByteValue(std::uint8_t high, std::uint8_t low) {
  const auto h = hexDigitValue(high);
  const auto l = hexDigitValue(low);
  if (!h || !l) return std::nullopt;
  return static_cast<std::uint8_t>(*h * 16 + *l);
}

std::optional<std::uint8_t> decimalPairValue(std::uint8_t tens, std::uint8_t units) {
  if (!isDecimalDigit(tens) || !isDecimalDigit(units)) return std::nullopt;
  return static_cast<std::uint8_t>((tens - '0') * 10 + (units - '0'));
}

bool isDecimalDigit(std::uint8_t ascii) { return ascii >= '0' && ascii <= '9'; }

// '9' gives 8 and 'A' follows on with 9, so the indexes run without a gap.
std::optional<std::size_t> channelIndex(std::uint8_t code) {
  if (code >= '1' && code <= '9') return code - '1';
  if (code >= 'A' && code <= 'C') return code - 'A' + 9;
  return std::nullopt;
}

// The reverse of channelIndex() for 0 to 11; the index is not checked, so the caller must keep to
// that range.
std::uint8_t channelCode(std::size_t index) {
  return static_cast<std::uint8_t>(index < 9 ? '1' + index : 'A' + (index - 9));
}

std::optional<std::size_t> phoneIndex(std::uint8_t code) {
  if (code >= '1' && code < '1' + PhoneCount) return code - '1';
  return std::nullopt;
}

}  // namespace rx::sim
