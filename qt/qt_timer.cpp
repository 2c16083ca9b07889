/*
 * The wanted interval and the enabled flag are kept apart from the QTimer, which runs only while
 * the flag is set and the interval is above 0.
 */
#include "qt/qt_timer.h"

namespace rx::qt {

QtTimer::QtTimer(int intervalMs, bool enabled) : interval_(intervalMs) {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { tick(); });
  setEnabled(enabled);
}

void QtTimer::setInterval(int ms) {
  interval_ = ms;
  if (enabled_) restart();
}

void QtTimer::setEnabled(bool enabled) {
  // Enabling a timer that is already enabled returns here, so its countdown is not started over.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_)
    restart();
  else
    timer_.stop();
}

void QtTimer::restart() {
  if (interval_ > 0)
    timer_.start(interval_);
  else
    timer_.stop();
}

std::unique_ptr<Timer> QtTimerFactory::createTimer(int intervalMs, bool enabled) {
  return std::make_unique<QtTimer>(intervalMs, enabled);
}

}  // namespace rx::qt
