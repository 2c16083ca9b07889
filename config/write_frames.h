#pragma once
// The write requests of the alarm configuration and of the alarm numbers, built from a
// configuration: the frames exactly as the set-all and the number set send them. An
// unknown field goes out as the screen would send it: count 3, interval 5, threshold
// 0.0, level high, relay none, no numbers, not enabled, an empty message.

#include <cstdint>
#include <optional>
#include <vector>

#include "config/configuration.h"

namespace rx::config {

using FrameBytes = std::vector<std::uint8_t>;

// Alarm count and interval.
FrameBytes alarmWriteFrame(const Configuration& configuration);
// One channel's message.
FrameBytes messageWriteFrame(const Configuration& configuration, int channel);
// One channel's relay and numbers.
FrameBytes relayAndNumbersWriteFrame(const Configuration& configuration, int channel);
// The four DI levels and the eight thresholds.
FrameBytes levelsAndThresholdsWriteFrame(const Configuration& configuration);
// The twelve enable flags.
FrameBytes enableWriteFrame(const Configuration& configuration);
// The window coefficient has no default: unknown, it cannot be written.
std::optional<FrameBytes> windowCoefficientWriteFrame(const Configuration& configuration);

// What an unknown alarm number is written as, once the operator has accepted it.
inline constexpr const char* DefaultAlarmNumber = "13500000000";
// Alarm number index (0 is number 1). Written only when it is 11 digits beginning
// with 13, 15 or 18, as the number set tests it; unknown counts as the default.
std::optional<FrameBytes> alarmNumberWriteFrame(const Configuration& configuration, int index);

}  // namespace rx::config
