#pragma once
// The frame envelope both directions share, and the command catalogue.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace rx::link {

inline constexpr std::array<std::uint8_t, 8> FramePreamble{0x1F, 0x2F, 0x3F, 0x4F,
                                                          0x5F, 0x6F, 0x7F, 0x8F};
inline constexpr std::uint8_t OpQuery = 3;
inline constexpr std::uint8_t OpSet = 1;

inline constexpr std::size_t CommandIndex = 8;
inline constexpr std::size_t OpIndex = 9;
inline constexpr std::size_t PayloadIndex = 10;

enum Command : std::uint8_t {
  FactoryReset = 0,
  PWS = 1,
  TelNum = 2,
  Alarm = 3,
  AlarmMsg = 4,
  MsgSend = 5,
  MsgV = 6,
  ChannelMask = 7,
  Relay = 8,
  ADRead = 9,
  WndCft = 10,
  SoftVer = 11,
};

// The byte a character of an ASCII payload text goes out as: payload texts hold ASCII
// only; anything else has no one-byte form and goes as '?'.
inline std::uint8_t charByte(char16_t c) {
  return c < 0x80 ? static_cast<std::uint8_t>(c) : static_cast<std::uint8_t>('?');
}

// Two replies less than a frame gap apart arrive as one frame: the first reply ends
// where the second one's preamble begins, so that none of its bytes is read as the
// first one's.
inline std::size_t firstReplyLength(std::span<const std::uint8_t> bytes) {
  if (bytes.size() <= FramePreamble.size()) return bytes.size();
  const auto second = std::search(bytes.begin() + 1, bytes.end(), FramePreamble.begin(), FramePreamble.end());
  return static_cast<std::size_t>(second - bytes.begin());
}

}  // namespace rx::link
