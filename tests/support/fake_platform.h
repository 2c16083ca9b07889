#pragma once
// Every platform service as a test double on one virtual clock.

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
  std::vector<PortEntry> entries{{u"COM1", "/dev/pts/1"}};
  DeviceAccess access{"dialout", "operator"};
  std::vector<PortEntry> enumerate() override { return entries; }
  DeviceAccess accessOf(const std::string&) const override { return access; }
};

struct FakePlatform {
  VirtualClock clock;
  FakeSerialPort port{clock};
  ScriptedMessageBox boxes;
  FakeShell shell;
  FakeClock wallClock{clock};
  FakeProgram program;
  FakePortCatalogue ports;
  Platform platform{clock, port, boxes, shell, wallClock, program, ports};

  // Starts the shell, connects through the port window and answers the handshake, so
  // the main window is shown and linked; the clock then stands 100 ms after the answer.
  void connect(app::Windows& windows);
};

}  // namespace rx::test
