/*
 * Presses the buttons on the maintenance tab and compares the whole frame each one writes with the
 * expected bytes. Every case gets its own bench and first sends a long filler frame, so the
 * request under test is the second frame at the port.
 */
#include <gtest/gtest.h>

#include "module/single_requests.h"

#include <functional>

#include "tests/maintenance/maintenance_bench.h"

namespace rx::test {
namespace {

// The expected bytes are the complete frame, built by requestFrame around the payload, so framing
// and payload are checked together.
struct Request {
  const char* name;
  std::function<void(MaintenanceBench&)> send;
  Bytes expected;
};

void press(Button& button) { button.press(); }

TEST(MaintenanceRequests, EachButtonSendsItsRequestByteForByte) {
  // In the relay payloads 0x31 to 0x33 pick the relay, while 0x5F switches it on and 0x51 off. The
  // password and version queries both end in 0x03.
  const std::vector<Request> cases = {
      {"relay 1 on", [](auto& b) { press(b.maintenance.relays.relay1OnButton); },
       requestFrame({0x08, 0x31, 0x5F})},
      {"relay 1 off", [](auto& b) { press(b.maintenance.relays.relay1OffButton); },
       requestFrame({0x08, 0x31, 0x51})},
      {"relay 2 on", [](auto& b) { press(b.maintenance.relays.relay2OnButton); },
       requestFrame({0x08, 0x32, 0x5F})},
      {"relay 2 off", [](auto& b) { press(b.maintenance.relays.relay2OffButton); },
       requestFrame({0x08, 0x32, 0x51})},
      {"relay 3 on", [](auto& b) { press(b.maintenance.relays.relay3OnButton); },
       requestFrame({0x08, 0x33, 0x5F})},
      {"relay 3 off", [](auto& b) { press(b.maintenance.relays.relay3OffButton); },
       requestFrame({0x08, 0x33, 0x51})},
      {"analog read", [](auto& b) { press(b.maintenance.analogInputs.readButton); },
       requestFrame({0x09, 0x01})},
      {"password query", [](auto& b) { press(b.maintenance.password.queryButton); },
       requestFrame({0x01, 0x03})},
      {"password set",
       [](auto& b) {
         // One ASCII and one Chinese character show the two-byte units, high byte first: U+0061
         // goes out as 00 61 and U+5BC6 as 5B C6.
         b.maintenance.password.passwordField.typeText(u"a密");
         press(b.maintenance.password.setButton);
       },
       requestFrame({0x01, 0x01, 0x00, 0x61, 0x5B, 0xC6})},
      {"version query", [](auto& b) { press(b.maintenance.version.readButton); },
       requestFrame({0x0B, 0x03})},
      {"factory reset",
       [](auto& b) {
         b.fake.boxes.expect(u"是否将短信报警模块恢复出厂参数设置？", IdYes);
         press(b.maintenance.factoryReset.resetButton);
         b.fake.boxes.expect(u"请重新给短信报警模块上电！");
         // Runs the hold to its end so that the reminder comes while it is expected; the frame
         // count afterwards shows that this sends nothing more.
         b.fake.clock.advance(module::FactoryResetHoldMs);
       },
       requestFrame({0x00})},
  };
  for (const Request& c : cases) {
    MaintenanceBench b;
    // Leftovers of a longer request must not trail a shorter one.
    b.windows.link.transmitter.send(std::vector<std::uint8_t>(23, 0xEE));
    // The filler went straight to the transmitter and not through a button, so the tab is still
    // unlocked and this press goes out.
    c.send(b);
    ASSERT_EQ(b.fake.port.sent.size(), 2u) << c.name;
    EXPECT_EQ(b.fake.port.sent[1].bytes, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace rx::test
