// The window program's loop under wine: the I/O loop's timers and posted tasks reach the
// program's thread, keep their 5 ms steps, and go on inside modal loops (as a message box
// runs one) entered from them.
#include <gtest/gtest.h>

#include <thread>

#include "tests/windows/step_times.h"
#include "win32/loop_timer.h"
#include "win32/window/message_loop.h"

namespace rx::win32 {
namespace {

using namespace std::chrono_literals;

// What a message box does while it is shown: its own loop dispatches every message of the
// thread until it is closed. Gives up after two seconds, so a loop that serves nothing
// there fails rather than hangs.
void modalLoop(const bool& closed) {
  const auto limit = std::chrono::steady_clock::now() + 2s;
  MSG message{};
  while (!closed && std::chrono::steady_clock::now() < limit) {
    if (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::DispatchMessageW(&message);
    } else {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }
}

TEST(MessageLoop, AStepOfFiveMillisecondsTakesAboutFive) {
  EventLoop loop;
  MessageLoop messages(loop);
  LoopTimerFactory timers(loop);
  const auto step = timers.createTimer(5, false);
  StepTimes times;
  int steps = 0;
  const ScopedConnection ticked = step->tick.connect([&] {
    step->setEnabled(false);  // one tick a start, as the request queue uses it
    times.step();
    if (++steps == 100) return MessageLoop::quit(7);
    step->setEnabled(true);
  });
  times.start();
  step->setEnabled(true);
  EXPECT_EQ(messages.run(nullptr), 7);
  // Never early, and typically within a few milliseconds of due: the default tick would
  // make the typical step 15.6 ms. The whole run's time is the benchmark's figure.
  EXPECT_GE(times.shortest(), 4.5ms);
  EXPECT_LT(times.median(), 9ms);
}

TEST(MessageLoop, RunsATaskPostedFromAnotherThreadOnItsOwn) {
  EventLoop loop;
  MessageLoop messages(loop);
  const DWORD loopThread = ::GetCurrentThreadId();
  DWORD ranOn = 0;
  std::thread poster([&] {
    loop.post([&] {
      ranOn = ::GetCurrentThreadId();
      MessageLoop::quit(0);
    });
  });
  const auto limit = loop.callAt(EventLoop::Clock::now() + 5s, [] { MessageLoop::quit(1); });
  EXPECT_EQ(messages.run(nullptr), 0);
  poster.join();
  loop.cancel(limit);
  EXPECT_EQ(ranOn, loopThread);
}

// A box opened from a timer's tick inside another box: the inner one runs on the timers the
// waiting thread hands the outer modal loop, and they must go on in it as well, with
// nothing else to wake that thread.
TEST(MessageLoop, TimersGoOnInsideModalLoopsOneInsideAnother) {
  EventLoop loop;
  MessageLoop messages(loop);
  LoopTimerFactory timers(loop);
  const auto outerOpener = timers.createTimer(10, true);
  // Ticking on, so the nearest timer after the inner box opens is its own, set before.
  const auto innerOpener = timers.createTimer(5, false);
  const auto beat = timers.createTimer(20, false);
  int beatsInside = 0;
  bool innerOpened = false;
  bool outerClosed = false;
  bool innerClosed = false;
  const ScopedConnection beating = beat->tick.connect([&] {
    if (++beatsInside == 5) innerClosed = true;
  });
  const ScopedConnection openingInner = innerOpener->tick.connect([&] {
    if (innerOpened) return;
    innerOpened = true;
    beat->setEnabled(true);
    modalLoop(innerClosed);
    beat->setEnabled(false);
    innerOpener->setEnabled(false);
    outerClosed = true;
  });
  const ScopedConnection openingOuter = outerOpener->tick.connect([&] {
    outerOpener->setEnabled(false);
    innerOpener->setEnabled(true);
    modalLoop(outerClosed);
    MessageLoop::quit(0);
  });
  messages.run(nullptr);
  EXPECT_EQ(beatsInside, 5);
}

TEST(MessageLoop, RunsATaskPostedFromAnotherThreadInsideAModalLoop) {
  EventLoop loop;
  MessageLoop messages(loop);
  LoopTimerFactory timers(loop);
  const auto opener = timers.createTimer(10, true);
  bool ranInside = false;
  bool closed = false;
  std::thread poster;
  const ScopedConnection opening = opener->tick.connect([&] {
    opener->setEnabled(false);
    poster = std::thread([&] { loop.post([&] { ranInside = closed = true; }); });
    modalLoop(closed);
    MessageLoop::quit(0);
  });
  messages.run(nullptr);
  poster.join();
  EXPECT_TRUE(ranInside);
}

}  // namespace
}  // namespace rx::win32
