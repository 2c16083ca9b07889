#pragma once
// The simulator's protocol core at the far end of the fake port, on the virtual clock.
// The tool's writes reach it at 9600 baud and it cuts them into frames at 100 ms
// pauses, as the module does, so two requests sent too close together become one
// frame. Its replies, after the configured faults, come back at line speed too, one at
// a time as the simulator sends them: a reply due while another goes out follows it.

#include <cstdint>
#include <vector>

#include "sim/fault_injector.h"
#include "sim/frame_cutter.h"
#include "sim/module.h"
#include "tests/support/fake_platform.h"

namespace rx::test {

// A module whose every value passes the table's rules: a query-all reads it whole.
sim::ModuleState readableState();

class ModuleLine {
 public:
  explicit ModuleLine(FakePlatform& fake, sim::FaultOptions faults = {},
                      sim::ModuleState state = sim::factoryDefaults());

  sim::Module module;
  // Every frame the module cut from the line, in order.
  std::vector<Bytes> frames;

  static constexpr std::int64_t LatencyMs = 5;  // from the end of a request to the reply

 private:
  void receive(const Bytes& bytes);
  void cut();
  void reply(const Bytes& request, const sim::Outcome& outcome);

  FakePlatform& fake_;
  sim::FaultInjector faults_;
  sim::FrameCutter cutter_;
  std::int64_t lineFreeAt_ = 0;  // when the last reply's last byte has gone
};

}  // namespace rx::test
