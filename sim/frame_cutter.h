#pragma once
// Cuts the byte stream from the tool into frames the way the module does: a
// frame ends when the line has been quiet for the gap (100 ms).

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "sim/bytes.h"
#include "sim/clock.h"

namespace rx::sim {

inline constexpr std::chrono::milliseconds FrameGap{100};

struct ReceivedFrame {
  Bytes bytes;
  Clock::time_point lastByte;
};

class FrameCutter {
 public:
  explicit FrameCutter(Clock::duration gap = FrameGap) : gap_(gap) {}

  void feed(std::span<const std::uint8_t> bytes, Clock::time_point now);

  // When the frame being received ends if no more bytes come; none while idle.
  std::optional<Clock::time_point> deadline() const;

  // The frame, once the line has been quiet for the gap.
  std::optional<ReceivedFrame> take(Clock::time_point now);

 private:
  Clock::duration gap_;
  Bytes pending_;
  Clock::time_point lastByte_{};
};

}  // namespace rx::sim
