#pragma once
// The module's alarm configuration as a value: the twelve channels, the common settings
// and the five alarm numbers. Every field may be unknown (never read, never entered);
// a known field holds exactly what the screen can show and the module can store.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "config/channel_rows.h"

namespace rx::config {

enum class Level : std::uint8_t { Low, High };

// Bit k: the channel alarms number k + 1.
using NumberSet = std::bitset<NumberCount>;

inline constexpr std::uint8_t RelayHighest = 3;           // 0 is no relay
inline constexpr std::uint8_t ThresholdHighestTenths = 99;  // 9.9 V
// The alarm count travels as one hexadecimal digit: a larger count would reach the
// module as its low digit only.
inline constexpr std::uint8_t CountHighest = 15;
inline constexpr std::uint8_t IntervalHighest = 255;
inline constexpr std::uint8_t CoefficientHighestTenths = 20;  // 2.0 V
inline constexpr std::size_t AlarmNumberDigits = 11;

struct ChannelSettings {
  std::optional<bool> enabled;
  std::optional<Level> level;                   // DI rows only
  std::optional<std::uint8_t> thresholdTenths;  // AI rows only: tenths of a volt, 0..99
  std::optional<std::uint8_t> relay;            // 0..3
  std::optional<NumberSet> numbers;
  std::optional<std::u16string> message;  // at most 8 UTF-16 code units

  bool operator==(const ChannelSettings&) const = default;
};

struct Configuration {
  // By channel index: DI1..DI4, AI1高..AI4高, AI1低..AI4低.
  std::array<ChannelSettings, ChannelCount> channels;
  std::optional<std::uint8_t> alarmCount;               // 1..15
  std::optional<std::uint8_t> alarmIntervalMinutes;     // 1..255
  std::optional<std::uint8_t> windowCoefficientTenths;  // tenths of a volt, 0..20
  // Number 1 first; 11 ASCII digits each.
  std::array<std::optional<std::string>, NumberCount> alarmNumbers;

  bool operator==(const Configuration&) const = default;
};

bool isDigitalInput(int channel);
// Eleven digits beginning with 13, 15 or 18: the one rule of an alarm number, which the
// file check, the window's number set and the write frames all apply.
bool isAlarmNumber(const std::string& digits);

}  // namespace rx::config
