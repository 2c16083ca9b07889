#pragma once
// The link wired to a fake port on the virtual clock, with the query-all's timers.

#include <memory>

#include "link/receiver.h"
#include "link/sequence.h"
#include "link/transmitter.h"
#include "tests/support/fake_serial_port.h"
#include "tests/support/virtual_clock.h"

namespace rx::test {

struct LinkFixture {
  VirtualClock clock;
  FakeSerialPort port{clock};
  std::unique_ptr<Timer> gapTimer = clock.createTimer(link::FrameGapMs, false);
  std::unique_ptr<Timer> answerTimeout = clock.createTimer(1600, false);
  std::unique_ptr<Timer> stepTimer = clock.createTimer(5, false);
  link::Sequence sequence{*answerTimeout, *stepTimer};
  link::Transmitter tx{port};
  link::Receiver rx{port, *gapTimer, sequence};

  LinkFixture() {
    tx.FrameHead();
    port.openPort();
    port.calls.clear();
  }
};

}  // namespace rx::test
