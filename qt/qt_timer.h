#pragma once
// Interval timers on QTimer. An interval of 0 never ticks; a timer that is enabled
// with it starts counting once it gets a real interval.

#include <memory>

#include <QTimer>

#include "platform/timer.h"

namespace rx::qt {

class QtTimer : public Timer {
 public:
  QtTimer(int intervalMs, bool enabled);

  void setInterval(int ms) override;
  int interval() const override { return interval_; }
  void setEnabled(bool enabled) override;
  bool enabled() const override { return enabled_; }

 private:
  void restart();

  QTimer timer_;
  int interval_;
  bool enabled_ = false;
};

class QtTimerFactory : public TimerFactory {
 public:
  std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled) override;
};

}  // namespace rx::qt
