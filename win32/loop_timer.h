#pragma once
// Interval timers on the event loop. An interval of 0 never ticks; a timer enabled with
// it starts counting once it gets a real interval. A running timer's ticks keep to its
// first deadline's beat: one late tick does not make every later one late.

#include <memory>
#include <optional>

#include "platform/timer.h"
#include "win32/event_loop.h"

namespace rx::win32 {

class LoopTimer : public Timer {
 public:
  LoopTimer(EventLoop& loop, int intervalMs, bool enabled);
  ~LoopTimer() override;

  void setInterval(int ms) override;
  int interval() const override { return interval_; }
  void setEnabled(bool enabled) override;
  bool enabled() const override { return enabled_; }

 private:
  void restart();
  void disarm();
  void arm(EventLoop::Clock::time_point when);

  EventLoop& loop_;
  int interval_;
  bool enabled_ = false;
  std::optional<EventLoop::TimerKey> armed_;
};

class LoopTimerFactory : public TimerFactory {
 public:
  explicit LoopTimerFactory(EventLoop& loop) : loop_(loop) {}
  std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled) override;

 private:
  EventLoop& loop_;
};

}  // namespace rx::win32
