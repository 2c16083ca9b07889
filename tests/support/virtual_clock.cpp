/*
 * Runs timers and one-off actions on a time that moves only in advanceTo. Both are entries with a
 * due time and an arming number; the clock picks the earliest, sets its time to that moment and
 * fires it, until nothing is due within the limit. Timers own their entries and the clock only
 * points at them, so a timer must go before its clock. Entries of actions belong to the clock and
 * are dropped as they run.
 */
#include "tests/support/virtual_clock.h"

#include <algorithm>
#include <limits>

namespace rx::test {

struct VirtualClock::Entry {
  bool armed = false;
  std::int64_t due = 0;
  std::uint64_t order = 0;
  std::function<void()> fire;
};

namespace {

class VirtualTimer : public Timer {
 public:
  VirtualTimer(VirtualClock& clock, int intervalMs, bool enabled)
      : clock_(clock), interval_(intervalMs) {
    entry_.fire = [this] { elapsed(); };
    setEnabled(enabled);
  }
  ~VirtualTimer() override { clock_.forget(&entry_); }

  // A running timer starts counting afresh from now; the part of the old interval already gone is
  // lost.
  void setInterval(int ms) override {
    interval_ = ms;
    if (enabled_) restart();
  }
  int interval() const override { return interval_; }
  void setEnabled(bool enabled) override {
    // Enabling a timer that already runs changes nothing, so it does not put off the next tick.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_)
      restart();
    else
      clock_.disarm(&entry_);
  }
  bool enabled() const override { return enabled_; }

 private:
  void restart() {
    // Arming at the present moment would leave the entry due for ever, and advanceTo would not
    // end.
    if (interval_ > 0)
      clock_.arm(&entry_, clock_.now() + interval_);
    else
      clock_.disarm(&entry_);  // an interval of 0 never ticks
  }
  // Arms again before tick, so a handler that disables the timer or changes its interval has the
  // last word.
  void elapsed() {
    restart();  // periodic: the next interval counts from this tick
    tick();
  }

  VirtualClock& clock_;
  int interval_;
  bool enabled_ = false;
  VirtualClock::Entry entry_;
};

}  // namespace

VirtualClock::VirtualClock() = default;
VirtualClock::~VirtualClock() = default;

std::unique_ptr<Timer> VirtualClock::createTimer(int intervalMs, bool enabled) {
  return std::make_unique<VirtualTimer>(*this, intervalMs, enabled);
}

void VirtualClock::arm(Entry* entry, std::int64_t due) {
  // An entry is listed once; arming it again moves its due time and puts it behind others due at
  // the same moment.
  if (std::find(entries_.begin(), entries_.end(), entry) == entries_.end())
    entries_.push_back(entry);
  entry->armed = true;
  entry->due = due;
  entry->order = order_++;
}

void VirtualClock::disarm(Entry* entry) { entry->armed = false; }

void VirtualClock::forget(Entry* entry) {
  entries_.erase(std::remove(entries_.begin(), entries_.end(), entry), entries_.end());
}

void VirtualClock::at(std::int64_t time, std::function<void()> action) {
  auto entry = std::make_unique<Entry>();
  entry->fire = std::move(action);
  Entry* raw = entry.get();
  actions_.push_back(std::move(entry));
  arm(raw, std::max(time, now_));
}

VirtualClock::Entry* VirtualClock::nextDue(std::int64_t limit) {
  Entry* best = nullptr;
  for (Entry* e : entries_) {
    if (!e->armed || e->due > limit) continue;
    if (best == nullptr || e->due < best->due || (e->due == best->due && e->order < best->order))
      best = e;
  }
  return best;
}

void VirtualClock::advanceTo(std::int64_t time) {
  // Looked up anew each round, since what ran may have armed, disarmed or removed entries. A 10 ms
  // timer started at 0 ticks at 10, 20 and 30 in an advance to 35, and the clock then stands at
  // 35.
  while (Entry* e = nextDue(time)) {
    now_ = std::max(now_, e->due);
    e->armed = false;
    const bool isAction = std::any_of(actions_.begin(), actions_.end(),
                                      [e](const auto& a) { return a.get() == e; });
    if (isAction) {
      // The function is moved out and its entry deleted first, because the action may schedule
      // others or advance the clock itself, which changes these lists.
      std::function<void()> action = std::move(e->fire);
      forget(e);
      actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                    [e](const auto& a) { return a.get() == e; }),
                     actions_.end());
      action();
    } else {
      e->fire();
    }
  }
  now_ = std::max(now_, time);
}

}  // namespace rx::test
