#pragma once
// One frame as the traffic log keeps it: its bytes, when it crossed the line, and how
// the receiver took it.

#include <array>
#include <chrono>
#include <cstdint>
#include <span>

#include "link/frame_report.h"

namespace rx::traffic {

enum class Direction { Sent, Received };

struct FrameRecord {
  Direction direction = Direction::Sent;
  std::array<std::uint8_t, 101> bytes{};  // a fixed place, so keeping a frame allocates nothing
  std::uint8_t count = 0;
  std::chrono::system_clock::time_point wallTime;
  std::chrono::milliseconds sincePrevious{0};  // on the link's clock; 0 for the first frame
  link::Verdict verdict = link::Verdict::Accepted;  // a sent frame is always Accepted
  bool cut = false;

  std::span<const std::uint8_t> frame() const { return {bytes.data(), count}; }
};

}  // namespace rx::traffic
