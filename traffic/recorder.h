#pragma once
// Turns the link's reports of frames into records: the time since the frame before and
// the wall clock's time are taken here, as each frame is told.

#include <chrono>
#include <functional>
#include <optional>

#include "link/frame_report.h"
#include "platform/event.h"
#include "traffic/frame_record.h"

namespace rx::traffic {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

class Recorder {
 public:
  Recorder(link::FrameObservers& observers, WallClock wallClock);

  Event<const FrameRecord&> recorded;

 private:
  void stamp(FrameRecord& record, std::span<const std::uint8_t> bytes, std::chrono::milliseconds time);

  WallClock wallClock_;
  std::optional<std::chrono::milliseconds> previous_;
  ScopedConnection sent_;
  ScopedConnection received_;
};

}  // namespace rx::traffic
