#pragma once
// What the module expects of a request and how it starts a reply. Kept apart
// from the tool's own definitions, so a mistake on one side shows against the other.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "sim/bytes.h"

namespace rx::sim {

inline constexpr std::array<std::uint8_t, 8> Preamble{0x1F, 0x2F, 0x3F, 0x4F,
                                                     0x5F, 0x6F, 0x7F, 0x8F};
inline constexpr std::size_t CommandAt = 8;
inline constexpr std::size_t OpAt = 9;
inline constexpr std::size_t PayloadAt = 10;

inline constexpr std::uint8_t OpRead = 3;
inline constexpr std::uint8_t OpWrite = 1;

enum class Command : std::uint8_t {
  FactoryReset = 0,
  Password = 1,
  PhoneNumber = 2,
  Alarm = 3,
  AlarmMessage = 4,
  MessageRouting = 5,
  Levels = 6,
  ChannelMask = 7,
  Relay = 8,
  AnalogRead = 9,
  WindowCoefficient = 10,
  FirmwareVersion = 11,
};

// True when the frame opens with the preamble and carries a command byte.
bool hasEnvelope(std::span<const std::uint8_t> frame);

// Preamble, command and op byte 3: the head of every reply.
Bytes replyHead(std::uint8_t command);

}  // namespace rx::sim
