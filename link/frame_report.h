#pragma once
// What the link tells its observers about each frame that crosses the line. The bytes
// are valid only while the observers are being told; an observer keeps a copy.

#include <chrono>
#include <cstdint>
#include <span>

#include "platform/event.h"

namespace rx::link {

// How the envelope check took a received frame.
enum class Verdict {
  Accepted,        // an answer, to the request queue or the handshake
  WrongPreamble,   // the first eight bytes are not the preamble
  WrongOp,         // the op byte is not that of an answer
  UnknownCommand,  // a command code the tool does not take answers for
};

struct SentFrame {
  std::span<const std::uint8_t> bytes;
  std::chrono::milliseconds time;
};

struct ReceivedFrame {
  std::span<const std::uint8_t> bytes;  // at most 101: the receive buffer's size
  std::chrono::milliseconds time;       // when the frame gap ended it
  std::chrono::milliseconds started;    // when its first byte came
  Verdict verdict;
  // More than 101 bytes came: the ones past the buffer each overwrote its last byte.
  bool cut;
};

// Any number of observers; each connect returns a handle that disconnects.
struct FrameObservers {
  Event<const SentFrame&> sent;
  Event<const ReceivedFrame&> received;
};

}  // namespace rx::link
