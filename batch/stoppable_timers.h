#pragma once
// Timers that can all be stopped at once and for good: what stops a port's run between
// two requests, since every request of a sequence goes out from a timer's tick.

#include <memory>
#include <vector>

#include "platform/timer.h"

namespace rx::batch {

class StoppableTimers : public TimerFactory {
 public:
  explicit StoppableTimers(TimerFactory& timers) : timers_(timers) {}

  std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled) override;
  // Every timer made here stops and none starts again.
  void stopAll();

 private:
  class StoppableTimer;

  TimerFactory& timers_;
  std::shared_ptr<bool> stopped_ = std::make_shared<bool>(false);
  std::vector<std::weak_ptr<Timer>> made_;
};

}  // namespace rx::batch
