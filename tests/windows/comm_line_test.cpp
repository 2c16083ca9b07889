// The Windows event loop, timers and COM port under wine, running one command on a port
// against simulated modules that with_simulators.sh puts on wine's COM ports: COM5 a
// module, COM6 a silent one, COM7 one that drops the line after three frames; COM8 is
// no port at all.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "batch/port_run.h"
#include "sim/factory_defaults.h"
#include "tests/windows/step_times.h"
#include "win32/comm_port.h"
#include "win32/event_loop.h"
#include "win32/loop_timer.h"
#include "win32/system_clock.h"

namespace rx::win32 {
namespace {

using batch::Command;
using batch::Outcome;
using namespace std::chrono_literals;

class NoAdapters : public PortCatalogue {
 public:
  std::vector<PortEntry> enumerate() override { return {}; }
  DeviceAccess accessOf(const std::string&) const override { return {}; }
};

struct OnePort {
  EventLoop loop;
  LoopTimerFactory timers{loop};
  SystemClock clock;
  CommPort port{loop};
  NoAdapters ports;
  int failures = 0;
  ScopedConnection failedCount = port.failed.connect([this](const Text&) { ++failures; });

  // Runs the command on COMn to its end, and the loop a little longer for late events.
  batch::PortReport run(int number, Command command) {
    batch::Request request;
    request.command = command;
    const std::string name = "COM" + std::to_string(number);
    batch::PortRun run(name, name, request, {timers, port, clock, ports});
    const ScopedConnection ended = run.ended.connect([this] {
      loop.callAt(EventLoop::Clock::now() + 300ms, [this] { loop.quit(); });
    });
    const auto limit = loop.callAt(EventLoop::Clock::now() + 60s, [this] { loop.quit(); });
    run.start();
    loop.run();
    loop.cancel(limit);
    EXPECT_TRUE(run.finished()) << "no outcome within a minute";
    EXPECT_FALSE(port.portOpen()) << "the port is closed at the end";
    return run.report();
  }
};

TEST(CommLine, ReadsTheModulesConfigurationAndVersion) {
  OnePort line;
  const batch::PortReport read = line.run(5, Command::Read);
  ASSERT_EQ(read.outcome, Outcome::Succeeded) << read.error;
  ASSERT_TRUE(read.configuration);
  EXPECT_EQ(read.configuration->alarmCount, sim::factoryDefaults().alarmCount);

  // A loop of its own, as each run of the command-line tool has: under wine a port opened
  // again in the same loop hears no answer (not understood yet; see docs/architecture.md).
  OnePort again;
  const batch::PortReport version = again.run(5, Command::Version);
  ASSERT_EQ(version.outcome, Outcome::Succeeded) << version.error;
  EXPECT_FALSE(version.reading.empty());
  EXPECT_EQ(line.failures, 0);
}

TEST(CommLine, ASilentModuleFailsTheHandshake) {
  OnePort line;
  const batch::PortReport report = line.run(6, Command::Read);
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_EQ(report.error, "请确认连接的端口是否正确，模块是否进入正常工作模式？");
}

TEST(CommLine, ADroppedLineIsToldOnceWithTheSystemsReason) {
  OnePort line;
  Text reason;
  const ScopedConnection told = line.port.failed.connect([&reason](const Text& why) { reason = why; });
  const batch::PortReport report = line.run(7, Command::Read);
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_NE(report.error.find("与串口的连接已断开"), std::string::npos) << report.error;
  EXPECT_EQ(line.failures, 1);
  EXPECT_FALSE(reason.empty());
}

TEST(CommLine, AMissingPortIsRefusedInTheSystemsWords) {
  OnePort line;
  const batch::PortReport report = line.run(8, Command::Read);
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_EQ(report.openRefusal, "no such port");
  EXPECT_FALSE(line.port.openFailure().empty());
}

// The module's protocol steps 5 ms at a time; each step must cost about that, not the
// system's default tick of 15.6 ms.
TEST(LoopTimer, AStepOfFiveMillisecondsTakesAboutFive) {
  EventLoop loop;
  LoopTimerFactory timers(loop);
  const auto step = timers.createTimer(5, false);
  StepTimes times;
  int steps = 0;
  const ScopedConnection ticked = step->tick.connect([&] {
    step->setEnabled(false);  // one tick a start, as the request queue uses it
    times.step();
    if (++steps == 100) return loop.quit();
    step->setEnabled(true);
  });
  times.start();
  step->setEnabled(true);
  loop.run();
  // Never early, and typically within a few milliseconds of due: the default tick would
  // make the typical step 15.6 ms. The whole run's time is the benchmark's figure.
  EXPECT_GE(times.shortest(), 4.5ms);
  EXPECT_LT(times.median(), 9ms);
}

TEST(LoopTimer, AnIntervalOfNothingNeverTicks) {
  EventLoop loop;
  LoopTimerFactory timers(loop);
  const auto beat = timers.createTimer(5, true);
  const auto never = timers.createTimer(0, true);
  int beats = 0;
  int nevers = 0;
  const ScopedConnection counted = beat->tick.connect([&] {
    if (++beats == 20) loop.quit();
  });
  const ScopedConnection wrong = never->tick.connect([&] { ++nevers; });
  loop.run();
  EXPECT_EQ(nevers, 0);
}

TEST(EventLoop, RunsATaskPostedFromAnotherThread) {
  EventLoop loop;
  bool ran = false;
  std::thread poster([&] { loop.post([&] { ran = true; loop.quit(); }); });
  const auto limit = loop.callAt(EventLoop::Clock::now() + 5s, [&] { loop.quit(); });
  loop.run();
  poster.join();
  loop.cancel(limit);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace rx::win32
