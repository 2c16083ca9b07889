#pragma once
// Recording stand-ins for the shell, the clock and the end of the program.

#include <string>
#include <vector>

#include "platform/services.h"
#include "tests/support/virtual_clock.h"

namespace rx::test {

class FakeShell : public Shell {
 public:
  std::vector<std::string> opened;
  void openUrl(const std::string& url) override { opened.push_back(url); }
};

// The time as the virtual clock's milliseconds, so a test sees it move.
class FakeClock : public Clock {
 public:
  explicit FakeClock(VirtualClock& clock) : clock_(clock) {}
  Text nowText() override { return asciiText("t=" + std::to_string(clock_.now())); }
  std::chrono::milliseconds elapsed() override { return std::chrono::milliseconds(clock_.now()); }

 private:
  VirtualClock& clock_;
};

class FakeProgram : public Program {
 public:
  int ends = 0;
  void end() override { ++ends; }
};

}  // namespace rx::test
