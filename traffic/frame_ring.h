#pragma once
// The last frames, oldest first: once full, each new frame pushes out the oldest, so a
// day-long session holds no more than the capacity.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "traffic/frame_record.h"

namespace rx::traffic {

inline constexpr std::size_t TrafficLogCapacity = 10'000;

class FrameRing {
 public:
  explicit FrameRing(std::size_t capacity = TrafficLogCapacity);

  void push(const FrameRecord& record);
  void clear();

  std::size_t size() const { return size_; }
  std::size_t capacity() const { return slots_.size(); }
  // 0 is the oldest frame still held.
  const FrameRecord& at(std::size_t index) const;
  // Frames pushed since the start or the last clear, those pushed out included: a viewer
  // compares it with what it has seen to know how many came and how many went.
  std::uint64_t pushedCount() const { return pushed_; }

 private:
  std::vector<FrameRecord> slots_;
  std::size_t oldest_ = 0;
  std::size_t size_ = 0;
  std::uint64_t pushed_ = 0;
};

}  // namespace rx::traffic
