/*
 * Parses field text with the decimal_text readers, then limits or scales the number to the one
 * byte a request carries. An empty optional from any step is passed on to the caller.
 */
#include "config/encoders.h"

#include "config/decimal_text.h"

namespace rx::config {
namespace {

// 55 + 10 is 65, the code of "A"; n must stay below 16 to give a hexadecimal digit.
char16_t nibble(unsigned n) { return static_cast<char16_t>(n <= 9 ? 48 + n : 55 + n); }

std::optional<std::uint8_t> wholeByte(const Text& text, unsigned most) {
  const std::optional<unsigned> value = readWholeNumber(text);
  if (!value || *value > most) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

std::optional<std::uint8_t> scaledVolts(const Text& volts, unsigned numerator,
                                        unsigned denominator) {
  // A lone point is where typing ".5" starts; left so, it stands for nothing, i.e. 0.
  if (volts == u".") return std::uint8_t{0};
  const std::optional<DecimalText> number = readDecimal(volts);
  if (!number) return std::nullopt;
  return scaledByte(*number, numerator, denominator);
}

}  // namespace

Text ByteToHex(std::uint8_t b) { return {nibble(b / 16), nibble(b % 16)}; }

Text TwoDigits(std::uint8_t v) {
  return {static_cast<char16_t>(u'0' + v / 10 % 10), static_cast<char16_t>(u'0' + v % 10)};
}

std::optional<std::uint8_t> thresholdTenths(const Text& volts) {
  const std::optional<std::uint8_t> tenths = scaledVolts(volts, 10, 1);
  // A byte could hold up to 255 tenths, but 100 would already need a third digit on the wire.
  if (!tenths || *tenths > 99) return std::nullopt;
  return tenths;
}

std::optional<std::uint8_t> coefficientByte(const Text& volts) {
  // "1.0" scales to 25.5, which goes out as 26.
  return scaledVolts(volts, 255, 10);
}

std::optional<std::uint8_t> countByte(const Text& count) { return wholeByte(count, 15); }

std::optional<std::uint8_t> intervalByte(const Text& minutes) { return wholeByte(minutes, 255); }

}  // namespace rx::config
