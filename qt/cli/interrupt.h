#pragma once
// Ctrl+C turned into a call on the event loop: the signal handler only writes a byte to
// a pipe, whose reading end the loop watches.

#include <functional>
#include <memory>

class QSocketNotifier;

namespace rx::qt {

class Interrupt {
 public:
  // From now on SIGINT calls interrupted on the event loop, once a signal.
  explicit Interrupt(std::function<void()> interrupted);
  ~Interrupt();
  Interrupt(const Interrupt&) = delete;
  Interrupt& operator=(const Interrupt&) = delete;

 private:
  std::function<void()> interrupted_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace rx::qt
