/*
 * Reads screen text into values under the limits of each field, and writes tenths back as text.
 * Counts and intervals share wholeFromText, which refuses 0, although the encoders accept it.
 */
#include "config/field_values.h"

#include <string>

#include "config/configuration.h"
#include "config/decimal_text.h"
#include "config/encoders.h"

namespace rx::config {
namespace {

std::optional<std::uint8_t> wholeFromText(const Text& text, unsigned highest) {
  const std::optional<unsigned> value = readWholeNumber(text);
  if (!value || *value < 1 || *value > highest) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

}  // namespace

std::optional<std::uint8_t> thresholdFromText(const Text& text) {
  // "55" and ".5" are both refused, as their second character is no point.
  if (text.size() > 3 || (text.size() > 1 && text[1] != u'.')) return std::nullopt;
  return thresholdTenths(text);
}

std::optional<std::uint8_t> coefficientFromText(const Text& text) {
  std::optional<DecimalText> volts = readDecimal(text);
  // Rounding comes before the limit check, so "2.04" becomes 2.0 and passes, while "2.06" becomes
  // 2.1 and is refused.
  if (volts && text.size() > 3) volts = readDecimal(formatOneDecimal(*volts));
  if (!volts || isAbove(*volts, 2)) return std::nullopt;
  return scaledByte(*volts, 10, 1);
}

std::optional<std::uint8_t> countFromText(const Text& text) {
  return wholeFromText(text, CountHighest);
}

std::optional<std::uint8_t> intervalFromText(const Text& text) {
  return wholeFromText(text, IntervalHighest);
}

Text voltsText(std::uint8_t tenths) {
  return asciiText(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
}

}  // namespace rx::config
