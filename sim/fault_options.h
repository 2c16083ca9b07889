#pragma once
// Ways the simulated module misbehaves on request; all off by default and
// each usable with the others.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <set>

namespace rx::sim {

struct FaultOptions {
  bool silent = false;                  // never answer
  unsigned answerAfter = 0;             // no answer to the first N frames
  unsigned dropEvery = 0;               // drop every Nth reply
  std::chrono::milliseconds delay{0};   // extra wait before a reply
  bool split = false;                   // reply in SplitPieces pieces, SplitGap apart
  bool doubled = false;                 // the same reply twice, back to back
  unsigned garbage = 0;                 // N junk bytes right before a reply
  bool longReply = false;               // reply padded with zeros to LongReplyBytes
  bool op1 = false;                     // op byte 1 instead of 3 in replies
  bool ackWrites = false;               // answer writes with an op-3 echo
  unsigned closeAfter = 0;              // drop the line after N frames
  std::chrono::milliseconds stallInside{0};  // a pause before a reply's last StallTailBytes
  unsigned stallEvery = 0;              // with stallInside: every Nth reply only (0: each)
  std::chrono::milliseconds repeatAfter{0};  // each reply again this long after: a stale extra one
  std::set<std::uint8_t> ignoredWrites{};  // writes of these commands leave the state as it is

  bool operator==(const FaultOptions&) const = default;
};

inline constexpr std::size_t SplitPieces = 3;
inline constexpr std::chrono::milliseconds SplitGap{30};  // under the 100 ms frame gap
inline constexpr std::size_t LongReplyBytes = 150;
inline constexpr std::uint8_t GarbageByte = 0xAA;
inline constexpr std::size_t StallTailBytes = 4;  // a message's last two characters

}  // namespace rx::sim
