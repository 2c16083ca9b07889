#pragma once
// An interval timer. Starting a stopped timer begins a full interval; stopping and
// starting again restarts the count; setting the interval of a running timer restarts
// it too. It ticks every interval until stopped: a handler that wants one tick stops
// its timer first.

#include <memory>

#include "platform/event.h"

namespace rx {

class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  virtual ~Timer() = default;

  virtual void setInterval(int ms) = 0;
  virtual int interval() const = 0;
  // Enabling a running timer changes nothing.
  virtual void setEnabled(bool enabled) = 0;
  virtual bool enabled() const = 0;

  Event<> tick;
};

class TimerFactory {
 public:
  virtual ~TimerFactory() = default;
  virtual std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled) = 0;
};

}  // namespace rx
