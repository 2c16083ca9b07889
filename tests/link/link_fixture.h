#pragma once
// The link wired to a fake port on the virtual clock.

#include "link/link.h"
#include "tests/support/fake_serial_port.h"
#include "tests/support/fake_services.h"
#include "tests/support/virtual_clock.h"

namespace rx::test {

struct LinkFixture {
  VirtualClock clock;
  FakeSerialPort port{clock};
  FakeClock wallClock{clock};
  link::Link line{port, clock, wallClock};
  link::Transmitter& tx = line.transmitter;
  link::Receiver& rx = line.receiver;

  LinkFixture() {
    tx.writePreamble();
    port.openPort();
    port.calls.clear();
  }
};

}  // namespace rx::test
