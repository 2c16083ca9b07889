#pragma once
// A clock that only moves when a test moves it. Timers and scheduled actions run in
// time order; two due at the same moment run in the order they were armed.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/timer.h"

namespace rx::test {

class VirtualClock : public TimerFactory {
 public:
  VirtualClock();
  ~VirtualClock() override;

  std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled) override;

  std::int64_t now() const { return now_; }
  // Runs everything due up to now + ms, then leaves the clock there.
  void advance(std::int64_t ms) { advanceTo(now_ + ms); }
  void advanceTo(std::int64_t time);
  // Runs an action at a given time (not before now).
  void at(std::int64_t time, std::function<void()> action);

  // Internal bookkeeping of the timers it made.
  struct Entry;
  void arm(Entry* entry, std::int64_t due);
  void disarm(Entry* entry);
  void forget(Entry* entry);

 private:
  Entry* nextDue(std::int64_t limit);

  std::int64_t now_ = 0;
  std::uint64_t order_ = 0;
  std::vector<Entry*> entries_;
  std::vector<std::unique_ptr<Entry>> actions_;
};

}  // namespace rx::test
