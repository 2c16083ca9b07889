#pragma once
// Everything the module remembers, as its replies report it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace rx::sim {

inline constexpr std::size_t ChannelCount = 12;   // DI1..DI4, AI1..AI4 high, AI1..AI4 low
inline constexpr std::size_t PhoneCount = 5;
inline constexpr std::size_t PhoneDigits = 11;
inline constexpr std::size_t MessageMaxUnits = 8;
inline constexpr std::size_t ThresholdCount = 8;  // AI1..AI4 high, then AI1..AI4 low
inline constexpr std::size_t RelayCount = 3;
inline constexpr std::size_t AnalogCount = 4;

struct AlarmChannel {
  std::u16string message;      // at most MessageMaxUnits UTF-16 code units
  std::uint8_t relay = 0;      // 0 none, 1..3
  std::uint8_t numbers = 0;    // bit k: phone number k + 1 is told
  bool enabled = false;

  bool operator==(const AlarmChannel&) const = default;
};

struct ModuleState {
  std::uint8_t alarmCount = 0;
  std::uint8_t alarmIntervalMinutes = 0;
  std::array<AlarmChannel, ChannelCount> channels{};
  std::uint8_t diLevels = 0;  // bit k: DI k + 1 alarms when high
  std::array<std::uint8_t, ThresholdCount> thresholds{};  // 256 counts for 10 V
  std::uint8_t windowCoefficient = 0;  // kept as the tool wrote it
  std::array<std::string, PhoneCount> phoneNumbers{};  // PhoneDigits ASCII digits each
  std::u16string password;             // two UTF-16 code units
  std::string firmwareVersion;         // six ASCII characters
  std::array<bool, RelayCount> relayOutputs{};
  std::array<std::uint8_t, AnalogCount> analogInputs{};

  bool operator==(const ModuleState&) const = default;
};

}  // namespace rx::sim
