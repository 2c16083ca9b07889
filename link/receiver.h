#pragma once
// The receive side: bytes collected into a buffer, a frame ended by 100 ms of silence,
// checked against the envelope and reported to the observers, the request queue among
// them.

#include <array>
#include <cstdint>

#include "link/frame_report.h"
#include "platform/serial_port.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace rx::link {

inline constexpr int FrameGapMs = 100;

// One received frame as an answer: its bytes, and how many it brought. A frame that
// holds a second reply ends where that reply's preamble begins.
struct Frame {
  std::array<std::uint8_t, 101> bytes{};
  std::uint8_t count = 0;
  std::uint8_t operator[](std::size_t index) const { return bytes[index]; }
};

class Receiver {
 public:
  // frameGapTimer is the 100 ms end-of-frame timer.
  Receiver(SerialPort& port, Timer& frameGapTimer, Clock& clock, FrameObservers& observers);

  // Bytes from now on begin a frame, whatever came before.
  void startFrame() {
    count_ = 0;
    cut_ = false;
  }
  // Bytes collected towards the frame under way, 0..101.
  std::size_t pendingCount() const { return count_; }

 private:
  void collect();
  void gapElapsed();
  void endFrame();
  Verdict check(const Frame& frame) const;

  SerialPort& port_;
  Timer& frameGapTimer_;
  Clock& clock_;
  FrameObservers& observers_;
  // Never cleared: a frame overwrites it from index 0 as far as it reaches.
  std::array<std::uint8_t, 101> buffer_{};
  std::uint8_t count_ = 0;
  std::chrono::milliseconds startedAt_{};
  bool cut_ = false;
};

}  // namespace rx::link
