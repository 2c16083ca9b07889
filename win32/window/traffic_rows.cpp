/*
 * Maps visible rows to frames in a ring that drops its oldest. Rows hold running numbers counted
 * from the last clearing, not ring positions, so they stay right as frames drop out.
 */
#include "win32/window/traffic_rows.h"

#include <algorithm>

namespace rx::win32 {

void TrafficRows::filter(std::optional<traffic::Direction> direction) {
  direction_ = direction;
  shown_.clear();
  takenUpTo_ = 0;
  takeInNewFrames();
}

std::size_t TrafficRows::takeInNewFrames() {
  const std::uint64_t pushed = ring_.pushedCount();
  // With 1000 pushed and 400 held, the oldest is number 600; rows 598 and 599 go, and frame 650 is
  // at ring position 50.
  const std::uint64_t oldestHeld = pushed - ring_.size();
  std::size_t gone = 0;
  if (pushed < takenUpTo_) {
    // Cleared since: every row goes.
    gone = shown_.size();
    shown_.clear();
    takenUpTo_ = 0;
  }
  while (!shown_.empty() && shown_.front() < oldestHeld) {
    shown_.pop_front();
    ++gone;
  }
  for (std::uint64_t n = std::max(takenUpTo_, oldestHeld); n < pushed; ++n)
    if (!direction_ || ring_.at(static_cast<std::size_t>(n - oldestHeld)).direction == *direction_) shown_.push_back(n);
  takenUpTo_ = pushed;
  return gone;
}

const traffic::FrameRecord* TrafficRows::frameAt(std::size_t row) const {
  if (row >= shown_.size()) return nullptr;
  const std::uint64_t pushed = ring_.pushedCount();
  const std::uint64_t oldestHeld = pushed - ring_.size();
  const std::uint64_t wanted = shown_[row];
  // The ring may have moved on since the rows were last updated.
  if (wanted < oldestHeld || wanted >= pushed) return nullptr;
  return &ring_.at(static_cast<std::size_t>(wanted - oldestHeld));
}

}  // namespace rx::win32
