/*
 * Keeps frames in a fixed circle of slots, overwriting the oldest when full.
 */
#include "traffic/frame_ring.h"

#include <stdexcept>

namespace rx::traffic {

FrameRing::FrameRing(std::size_t capacity) : slots_(capacity) {
  // Zero slots would make the modulo in push divide by zero.
  if (capacity == 0) throw std::invalid_argument("a frame ring holds at least one frame");
}

void FrameRing::push(const FrameRecord& record) {
  // When full, this is the oldest slot itself: (1 + 3) % 3 = 1.
  slots_[(oldest_ + size_) % slots_.size()] = record;
  if (size_ < slots_.size())
    ++size_;
  else
    oldest_ = (oldest_ + 1) % slots_.size();
  ++pushed_;
}

void FrameRing::clear() {
  oldest_ = 0;
  size_ = 0;
  pushed_ = 0;
}

const FrameRecord& FrameRing::at(std::size_t index) const {
  if (index >= size_) throw std::out_of_range("frame ring index");
  return slots_[(oldest_ + index) % slots_.size()];
}

}  // namespace rx::traffic
