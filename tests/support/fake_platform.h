#pragma once
// Every platform service as a test double on one virtual clock.

#include <functional>
#include <memory>
#include <vector>

#include "app/windows.h"
#include "platform/platform.h"
#include "tests/support/fake_serial_port.h"
#include "tests/support/fake_services.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/virtual_clock.h"

namespace rx::test {

class FakePortCatalogue : public PortCatalogue {
 public:
  explicit FakePortCatalogue(VirtualClock& clock) : clock_(clock) {}
  std::vector<PortEntry> entries{{u"COM1", "/dev/pts/1"}};
  DeviceAccess access{"dialout", "operator"};
  std::vector<PortEntry> enumerate() override { return entries; }
  DeviceAccess accessOf(const std::string&) const override { return access; }
  // Each port made beside the program's own is set up by this first (its answers, how
  // its opening ends); made lists them in order, for as long as their user keeps them.
  std::function<void(FakeSerialPort&)> portMade;
  std::vector<FakeSerialPort*> made;
  std::unique_ptr<SerialPort> newPort() override {
    auto port = std::make_unique<FakeSerialPort>(clock_);
    if (portMade) portMade(*port);
    made.push_back(port.get());
    return port;
  }

 private:
  VirtualClock& clock_;
};

struct FakePlatform {
  VirtualClock clock;
  FakeSerialPort port{clock};
  ScriptedMessageBox boxes;
  FakeShell shell;
  FakeClock wallClock{clock};
  FakeProgram program;
  FakePortCatalogue ports{clock};
  Platform platform{clock, port, boxes, shell, wallClock, program, ports};

  // Starts the shell, connects through the port window and answers the handshake, so
  // the main window is shown and linked; the clock then stands where the line is free.
  void connect(app::Windows& windows);
};

}  // namespace rx::test
