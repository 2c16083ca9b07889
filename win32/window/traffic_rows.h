#pragma once
// The rows of the traffic log window: the frames of the log's ring that pass the
// direction filter, oldest first, taken in from the ring in batches. A row holds the
// frame's count in the ring, so a row whose frame the ring has let go shows nothing.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "traffic/frame_ring.h"

namespace rx::win32 {

class TrafficRows {
 public:
  explicit TrafficRows(const traffic::FrameRing& ring) : ring_(ring) {}

  // Shows one direction only, or every frame (nullopt); the rows are made again.
  void filter(std::optional<traffic::Direction> direction);
  // Starts over from what the ring holds now, as after the ring was cleared.
  void restart() { filter(direction_); }
  // Takes in what the ring gained and lost since the last time; returns how many rows
  // went from the top (all of them when the ring was cleared).
  std::size_t takeInNewFrames();

  std::size_t size() const { return shown_.size(); }
  // The frame a row shows; nullptr once the ring has let it go.
  const traffic::FrameRecord* frameAt(std::size_t row) const;

 private:
  const traffic::FrameRing& ring_;
  std::optional<traffic::Direction> direction_;
  std::deque<std::uint64_t> shown_;  // the ring's counts of the frames shown
  std::uint64_t takenUpTo_ = 0;      // the ring's count when last taken in
};

}  // namespace rx::win32
