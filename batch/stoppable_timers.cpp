/*
 * Wraps the timers of another factory so that one shared flag can silence them all. Each wrapper
 * holds its inner timer and relays its ticks, while the factory keeps weak references, so stopAll
 * reaches the timers still alive and skips the rest.
 */
#include "batch/stoppable_timers.h"

namespace rx::batch {

class StoppableTimers::StoppableTimer : public Timer {
 public:
  StoppableTimer(std::shared_ptr<Timer> inner, std::shared_ptr<bool> stopped)
      : inner_(std::move(inner)), stopped_(std::move(stopped)), relay_(inner_->tick.connect([this] { tick(); })) {}

  void setInterval(int ms) override { inner_->setInterval(ms); }
  int interval() const override { return inner_->interval(); }
  // Once the flag is set, even a request to enable ends up disabling.
  void setEnabled(bool enabled) override { inner_->setEnabled(enabled && !*stopped_); }
  bool enabled() const override { return inner_->enabled(); }

 private:
  std::shared_ptr<Timer> inner_;
  std::shared_ptr<bool> stopped_;
  // Declared last, since its initializer uses inner_; it is also destroyed first.
  ScopedConnection relay_;
};

std::unique_ptr<Timer> StoppableTimers::createTimer(int intervalMs, bool enabled) {
  std::shared_ptr<Timer> inner = timers_.createTimer(intervalMs, enabled && !*stopped_);
  made_.push_back(inner);
  return std::make_unique<StoppableTimer>(std::move(inner), stopped_);
}

void StoppableTimers::stopAll() {
  *stopped_ = true;
  for (const std::weak_ptr<Timer>& made : made_)
    if (const std::shared_ptr<Timer> timer = made.lock()) timer->setEnabled(false);
}

}  // namespace rx::batch
