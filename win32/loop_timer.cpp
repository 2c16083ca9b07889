/*
 * Builds a repeating timer from the event loop's one-shot callbacks: each firing books the next,
 * and armed_ holds the key of the booking that stop, restart and destruction cancel.
 */
#include "win32/loop_timer.h"

namespace rx::win32 {

LoopTimer::LoopTimer(EventLoop& loop, int intervalMs, bool enabled) : loop_(loop), interval_(intervalMs) {
  setEnabled(enabled);
}

LoopTimer::~LoopTimer() { disarm(); }

void LoopTimer::setInterval(int ms) {
  interval_ = ms;
  if (enabled_) restart();
}

void LoopTimer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_)
    restart();
  else
    disarm();
}

void LoopTimer::restart() {
  disarm();
  // With an interval of 0 or less the timer stays enabled but unbooked, until setInterval restarts
  // it.
  if (interval_ > 0) arm(EventLoop::Clock::now() + std::chrono::milliseconds(interval_));
}

void LoopTimer::disarm() {
  if (armed_) loop_.cancel(*armed_);
  armed_.reset();
}

void LoopTimer::arm(EventLoop::Clock::time_point when) {
  armed_ = loop_.callAt(when, [this, when] {
    armed_.reset();
    // Armed again before the handlers run, so that one that stops or restarts the timer
    // has the last word.
    const auto now = EventLoop::Clock::now();
    const auto next = when + std::chrono::milliseconds(interval_);
    // With interval 100 and deadline 1000, a run at 1030 books 1100; one at 1250 books 1350,
    // skipping the missed beats.
    arm(next > now ? next : now + std::chrono::milliseconds(interval_));
    tick();
  });
}

std::unique_ptr<Timer> LoopTimerFactory::createTimer(int intervalMs, bool enabled) {
  return std::make_unique<LoopTimer>(loop_, intervalMs, enabled);
}

}  // namespace rx::win32
