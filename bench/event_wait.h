#pragma once
// Runs the real event loop until a condition holds. Nothing polls: the hooks that can
// make the condition true call check(), which leaves the loop once it holds.

#include <chrono>
#include <functional>

class QEventLoop;

namespace rx::bench {

class EventWait {
 public:
  // False when the time ran out first.
  bool until(std::function<bool()> done, std::chrono::milliseconds timeout);
  void check();

 private:
  QEventLoop* loop_ = nullptr;
  std::function<bool()> done_;
};

}  // namespace rx::bench
