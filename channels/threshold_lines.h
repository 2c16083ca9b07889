#pragma once
// An analog input's high and low thresholds as the channel table holds them, in volts,
// for the live chart to draw beside that input's readings.

#include <cstddef>
#include <optional>

#include "channels/channel_table.h"

namespace rx::channels {

struct ThresholdLines {
  std::optional<double> high;  // none while the field holds no value
  std::optional<double> low;
  bool operator==(const ThresholdLines&) const = default;
};

// input 0..3 for AI1..AI4.
ThresholdLines thresholdLines(const ChannelTable& table, std::size_t input);

}  // namespace rx::channels
