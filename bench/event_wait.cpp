/*
 * Blocks in a nested Qt event loop that either check() or a single-shot timer ends.
 */
#include "bench/event_wait.h"

#include <QEventLoop>
#include <QTimer>
#include <utility>

namespace rx::bench {

bool EventWait::until(std::function<bool()> done, std::chrono::milliseconds timeout) {
  if (done()) return true;
  QEventLoop loop;
  QTimer expiry;
  expiry.setSingleShot(true);
  QObject::connect(&expiry, &QTimer::timeout, &loop, &QEventLoop::quit);
  expiry.start(timeout);
  loop_ = &loop;
  done_ = std::move(done);
  loop.exec();
  // Asked once more, because the timer may have ended the loop: a condition that holds by now
  // still counts.
  const bool held = done_();
  loop_ = nullptr;
  done_ = nullptr;
  return held;
}

void EventWait::check() {
  // loop_ is null outside until(), so a late check() does nothing and does not call an empty
  // done_.
  if (loop_ && done_()) loop_->quit();
}

}  // namespace rx::bench
