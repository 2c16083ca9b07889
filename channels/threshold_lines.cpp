#include "channels/threshold_lines.h"

#include "config/field_values.h"

namespace rx::channels {
namespace {

std::optional<double> volts(const TextBox& field) {
  const std::optional<std::uint8_t> tenths = config::thresholdFromText(field.text());
  if (!tenths) return std::nullopt;
  return *tenths / 10.0;
}

}  // namespace

// The high rows come first in thresholdFields, AI1高..AI4高, then AI1低..AI4低.
ThresholdLines thresholdLines(const ChannelTable& table, std::size_t input) {
  constexpr std::size_t Inputs = config::ThresholdCount / 2;
  return {volts(table.thresholdFields.at(input)), volts(table.thresholdFields.at(Inputs + input))};
}

}  // namespace rx::channels
