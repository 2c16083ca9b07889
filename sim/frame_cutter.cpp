/*
 * Bytes gather in pending_ until the line has been quiet for gap_. Each feed() restarts that wait,
 * deadline() says when it ends, and take() hands the frame over and empties the buffer.
 */
#include "sim/frame_cutter.h"

#include <utility>

namespace rx::sim {

void FrameCutter::feed(std::span<const std::uint8_t> bytes, Clock::time_point now) {
  // An empty read must not postpone the end of the frame.
  if (bytes.empty()) return;
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  lastByte_ = now;
}

std::optional<Clock::time_point> FrameCutter::deadline() const {
  if (pending_.empty()) return std::nullopt;
  return lastByte_ + gap_;
}

std::optional<ReceivedFrame> FrameCutter::take(Clock::time_point now) {
  if (pending_.empty() || now < lastByte_ + gap_) return std::nullopt;
  return ReceivedFrame{std::exchange(pending_, {}), lastByte_};
}

}  // namespace rx::sim
