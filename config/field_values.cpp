#include "config/field_values.h"

#include <string>

#include "channels/count_rule.h"
#include "channels/decimal_text.h"
#include "channels/encoders.h"

namespace rx::config {
namespace {

std::optional<std::uint8_t> wholeFromText(const Text& text, unsigned highest) {
  const std::optional<unsigned> value = channels::readWholeNumber(text);
  if (!value || *value < 1 || *value > highest) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

}  // namespace

std::optional<std::uint8_t> thresholdFromText(const Text& text) {
  if (text.size() > 3 || (text.size() > 1 && text[1] != u'.')) return std::nullopt;
  return channels::thresholdTenths(text);
}

std::optional<std::uint8_t> coefficientFromText(const Text& text) {
  std::optional<channels::DecimalText> volts = channels::readDecimal(text);
  if (volts && text.size() > 3) volts = channels::readDecimal(channels::formatOneDecimal(*volts));
  if (!volts || channels::isAbove(*volts, 2)) return std::nullopt;
  return channels::scaledByte(*volts, 10, 1);
}

std::optional<std::uint8_t> countFromText(const Text& text) {
  return wholeFromText(text, channels::CountHighest);
}

std::optional<std::uint8_t> intervalFromText(const Text& text) {
  return wholeFromText(text, channels::IntervalHighest);
}

Text voltsText(std::uint8_t tenths) {
  return asciiText(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
}

}  // namespace rx::config
