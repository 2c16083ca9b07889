#pragma once
// One port's run against the simulator's protocol core on the virtual clock.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "batch/port_run.h"
#include "link/frame.h"
#include "sim/factory_defaults.h"
#include "tests/channels/module_line.h"

namespace rx::test {

inline sim::ModuleState moduleState() {
  sim::ModuleState state = sim::factoryDefaults();
  state.alarmCount = 7;
  state.channels[1].message = u"DI2报警";
  state.thresholds = {100, 110, 120, 130, 10, 20, 30, 40};
  state.phoneNumbers[1] = "18612345678";
  return state;
}

struct PortBench {
  explicit PortBench(batch::Request request, sim::FaultOptions faults = {}, sim::ModuleState state = moduleState())
      : line(fake, faults, std::move(state)), run("COM1", "COM1", request, {fake.clock, fake.port, fake.wallClock, fake.ports}) {}

  FakePlatform fake;
  ModuleLine line;
  batch::PortRun run;

  const batch::PortReport& go(std::int64_t ms = 60000) {
    run.start();
    fake.clock.advance(ms);
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(fake.port.portOpen()) << "the port is closed at the end";
    return run.report();
  }
  // Runs the action afterMs after the nth write has gone out: by default while it holds
  // the line.
  void afterWrite(int n, std::function<void()> action, std::int64_t afterMs = 100) {
    watch_ = run.frames().sent.connect([this, n, action, afterMs, count = 0](const link::SentFrame& f) mutable {
      if (f.bytes[link::OpIndex] == link::OpSet && ++count == n) fake.clock.at(fake.clock.now() + afterMs, action);
    });
  }
  ScopedConnection watch_;
  // The writes that reached the module: frames with the set op.
  std::vector<Bytes> writes() const {
    std::vector<Bytes> w;
    for (const Bytes& f : line.frames)
      if (f.size() > link::OpIndex && f[link::OpIndex] == link::OpSet && f[link::CommandIndex] != link::ADRead) w.push_back(f);
    return w;
  }
};

inline batch::Request command(batch::Command c) {
  batch::Request r;
  r.command = c;
  return r;
}

}  // namespace rx::test
