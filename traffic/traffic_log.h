#pragma once
// What the traffic log window shows: the recorded frames in a ring, and a pause that
// stops taking new ones in (a trace file goes on recording).

#include "platform/event.h"
#include "traffic/frame_ring.h"
#include "traffic/recorder.h"

namespace rx::traffic {

class TrafficLog {
 public:
  explicit TrafficLog(Recorder& recorder, std::size_t capacity = TrafficLogCapacity);

  const FrameRing& frames() const { return ring_; }
  void clear() { ring_.clear(); }
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

 private:
  FrameRing ring_;
  bool paused_ = false;
  ScopedConnection recorded_;
};

}  // namespace rx::traffic
