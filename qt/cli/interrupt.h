#pragma once
// Ctrl+C, a termination request and a hang-up turned into a call on the event loop: the
// signal handler only writes the signal's number to a pipe, whose reading end the loop
// watches.

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace rx::qt {

class Interrupt {
 public:
  // From now on SIGINT, SIGTERM and SIGHUP call interrupted on the event loop, once a
  // signal, with how the signal is told in a report: "Ctrl+C", "SIGTERM", "SIGHUP".
  explicit Interrupt(std::function<void(const std::string& signal)> interrupted);
  ~Interrupt();
  Interrupt(const Interrupt&) = delete;
  Interrupt& operator=(const Interrupt&) = delete;

 private:
  std::function<void(const std::string&)> interrupted_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace rx::qt
