// The interval timer's rules on QTimer, in real time with wide margins.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "qt/qt_timer.h"

namespace rx::qt {
namespace {

// Records when each tick of a factory-made timer arrives, so the rules are judged by time alone.
// make connects the recorder and then starts the clock, so times count from just after the timer's
// creation. firstTick runs the event loop until a tick is stored.
struct QtTimerTest : ::testing::Test {
  QElapsedTimer elapsed;
  std::vector<qint64> ticks;
  std::unique_ptr<Timer> timer;

  void make(int intervalMs, bool enabled) {
    timer = QtTimerFactory().createTimer(intervalMs, enabled);
    timer->tick.connect([this] { ticks.push_back(elapsed.elapsed()); });
    elapsed.start();
  }
  qint64 firstTick(int waitMs = 1000) {
    // No tick within the wait gives -1, which fails the lower-bound checks.
    return QTest::qWaitFor([this] { return !ticks.empty(); }, waitMs) ? ticks.front() : -1;
  }
};

TEST_F(QtTimerTest, TicksEveryIntervalUntilStopped) {
  make(40, true);
  QTest::qWait(230);
  EXPECT_GE(ticks.size(), 2u);  // 5 on an idle machine
  EXPECT_LE(ticks.size(), 6u);
  timer->setEnabled(false);
  const std::size_t stoppedAt = ticks.size();
  QTest::qWait(120);
  EXPECT_EQ(ticks.size(), stoppedAt);
}

TEST_F(QtTimerTest, EnablingARunningTimerChangesNothing) {
  make(300, true);
  QTest::qWait(200);
  timer->setEnabled(true);
  EXPECT_LT(firstTick(), 450);  // restarted, it would tick at 500
}

TEST_F(QtTimerTest, StoppingAndStartingRestartsTheCount) {
  make(300, true);
  QTest::qWait(200);
  timer->setEnabled(false);
  timer->setEnabled(true);
  // Stopped at 200 ms, a fresh count of 300 is due near 500; a resumed one would tick near 300.
  EXPECT_GE(firstTick(), 480);
}

TEST_F(QtTimerTest, ANewIntervalOnARunningTimerRestartsIt) {
  make(300, true);
  QTest::qWait(200);
  timer->setInterval(300);
  EXPECT_GE(firstTick(), 480);
  EXPECT_EQ(timer->interval(), 300);
}

TEST_F(QtTimerTest, AnIntervalOfZeroNeverTicksUntilItGetsARealOne) {
  make(0, true);
  QTest::qWait(100);
  EXPECT_TRUE(ticks.empty());
  // The timer stays enabled although it is silent, so setInterval alone sets it going.
  EXPECT_TRUE(timer->enabled());
  timer->setInterval(20);
  EXPECT_GE(firstTick(), 100);
}

TEST_F(QtTimerTest, AHandlerThatStopsItsTimerGetsOneTick) {
  make(20, true);
  timer->tick.connect([this] { timer->setEnabled(false); });
  QTest::qWait(150);
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_FALSE(timer->enabled());
}

}  // namespace
}  // namespace rx::qt
