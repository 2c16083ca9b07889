// The interval timer's rules, on the virtual clock that every core test runs on.
#include <gtest/gtest.h>

#include "tests/support/virtual_clock.h"

namespace rx::test {
namespace {

// The timer has a 100 ms interval and starts disabled. The constructor connects the recorder
// first, so a handler added by a test runs after the tick has been stored and sees it counted in
// ticks.
struct TimerTest : ::testing::Test {
  VirtualClock clock;
  std::vector<std::int64_t> ticks;
  std::unique_ptr<Timer> timer = clock.createTimer(100, false);
  TimerTest() {
    timer->tick.connect([this] { ticks.push_back(clock.now()); });
  }
};

TEST_F(TimerTest, APeriodicTimerTicksUntilStopped) {
  timer->setEnabled(true);
  clock.advance(350);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300}));
  timer->setEnabled(false);
  clock.advance(1000);
  EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(TimerTest, StoppingAndStartingRestartsTheCountButEnablingARunningOneDoesNot) {
  timer->setEnabled(true);
  clock.advance(60);
  timer->setEnabled(true);  // already running: no restart
  clock.advance(40);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100}));
  // This moves the clock to 160. Restarting there drops the 60 ms already counted, so the next
  // tick is due at 160 + 100 = 260, and 259 must still be silent.
  clock.advance(60);
  timer->setEnabled(false);
  timer->setEnabled(true);
  clock.advance(99);
  EXPECT_EQ(ticks.size(), 1u);
  clock.advance(1);
  EXPECT_EQ(ticks.back(), 260);
}

TEST_F(TimerTest, ANewIntervalOnARunningTimerRestartsIt) {
  timer->setEnabled(true);
  clock.advance(50);
  // The 50 ms already elapsed are discarded: the tick comes at 50 + 30 = 80.
  timer->setInterval(30);
  clock.advance(30);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{80}));
}

TEST_F(TimerTest, AOneShotChainStopsItselfAndStartsAgain) {
  timer->tick.connect([this] {
    timer->setEnabled(false);
    // The size includes the current tick: after 100 and 105 it is 1 and 2, so the timer is armed
    // again; at 110 it is 3 and the chain ends.
    if (ticks.size() < 3) {
      timer->setInterval(5);
      timer->setEnabled(true);
    }
  });
  timer->setEnabled(true);
  clock.advance(1000);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 105, 110}));
}

TEST_F(TimerTest, TicksAndActionsRunInTimeOrder) {
  std::vector<std::string> order;
  // Created enabled, so it is armed before the fixture's timer although both fall due at 100. Each
  // handler stops its own timer, or advancing to 200 would record a second round.
  auto other = clock.createTimer(100, true);
  timer->setEnabled(true);
  other->tick.connect([&] { order.push_back("other"); other->setEnabled(false); });
  timer->tick.connect([&] { order.push_back("timer"); timer->setEnabled(false); });
  clock.at(50, [&] { order.push_back("action"); });
  clock.advance(200);
  EXPECT_EQ(order, (std::vector<std::string>{"action", "other", "timer"}))
      << "same due time: the one armed first runs first";
}

}  // namespace
}  // namespace rx::test
