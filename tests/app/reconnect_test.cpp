#include "app/reconnect.h"

#include "link/frame.h"
#include "tests/app/shell_fixture.h"

namespace rx::test {
namespace {

// An adapter's serial number, where it has one, names it wherever it is plugged in; a
// path alone only says the device may be the one lost.
TEST(DeviceMatch, AnAdapterSerialNumberDecidesAndAPathAloneIsNotProof) {
  using app::DeviceMatch;
  const struct {
    const char* name;
    PortEntry lost, listed;
    DeviceMatch match;
  } cases[] = {
      {"the same path, no serial number", {u"COM1", "/dev/pts/3"}, {u"COM4", "/dev/pts/3"}, DeviceMatch::SamePath},
      {"another socket, the same adapter",
       {u"COM1", "/dev/ttyUSB0", "", "", "A1B2"},
       {u"COM2", "/dev/ttyUSB1", "", "", "A1B2"},
       DeviceMatch::Same},
      {"the same path, the same adapter",
       {u"COM1", "/dev/ttyUSB0", "", "", "A1B2"},
       {u"COM1", "/dev/ttyUSB0", "", "", "A1B2"},
       DeviceMatch::Same},
      {"another adapter", {u"COM1", "/dev/ttyUSB0", "", "", "A1B2"}, {u"COM2", "/dev/ttyUSB1", "", "", "C3D4"}, DeviceMatch::Other},
      {"another adapter on the lost path",
       {u"COM1", "/dev/ttyUSB0", "", "", "A1B2"},
       {u"COM1", "/dev/ttyUSB0", "", "", "C3D4"},
       DeviceMatch::Other},
      {"an adapter without one on the path of one with one",
       {u"COM1", "/dev/ttyUSB0", "", "", "A1B2"},
       {u"COM1", "/dev/ttyUSB0"},
       DeviceMatch::Other},
      {"an adapter with one on the path of one without", {u"COM1", "/dev/ttyUSB0"}, {u"COM1", "/dev/ttyUSB0", "", "", "C3D4"}, DeviceMatch::Other},
      {"no serial numbers, other paths", {u"COM1", "/dev/ttyUSB0"}, {u"COM2", "/dev/ttyUSB1"}, DeviceMatch::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(app::deviceMatch(c.lost, c.listed), c.match) << c.name;
}

struct ReconnectTest : ShellTest {
  app::Reconnect& reconnect = main.reconnect;

  ReconnectTest() {
    fake.connect(windows);
    fake.boxes.expect(u"与串口的连接已断开（gone），请点“设置串口”重新连接！");
    fake.port.fail(u"gone");
    fake.clock.advance(app::DeviceWatchMs);
  }
};

// Expected: a module that does not answer the reconnect leaves the line lost: the port is
// closed again, the commands still say so, and 重新连接 is offered again.
TEST_F(ReconnectTest, AnUnansweredReconnectLeavesTheLineLostAndOffersItAgain) {
  ASSERT_TRUE(reconnect.reconnectButton.visible());
  bool linkedAgain = false;
  portWindow.linked.connect([&] { linkedAgain = true; });
  reconnect.reconnectButton.press();
  fake.boxes.expect(HandshakeTimeoutPrompt);
  fake.clock.advance(5000);
  EXPECT_FALSE(fake.port.portOpen());
  EXPECT_TRUE(main.lineLoss.lost());
  EXPECT_EQ(main.statusBar.panel(1), u"当前通信串口：  COM1（已断开）");
  EXPECT_TRUE(main.visible());
  fake.clock.advance(app::DeviceWatchMs);
  EXPECT_TRUE(reconnect.reconnectButton.visible());
  EXPECT_FALSE(linkedAgain);
}

// Expected: once the operator connects through the port window, nothing is offered.
TEST_F(ReconnectTest, AConnectThroughThePortWindowEndsTheOffer) {
  fake.boxes.expect(u"是否需要重新设置通信串口？", IdYes);
  main.choosePortButton.press();
  fake.connect(windows);
  fake.clock.advance(3 * app::DeviceWatchMs);
  EXPECT_FALSE(reconnect.reconnectButton.visible());
  EXPECT_FALSE(reconnect.deviceWatch->enabled());
}

// Expected: a device that is listed but cannot be opened says why; the offer stays.
TEST_F(ReconnectTest, ADeviceThatWillNotOpenSaysWhyAndStaysOffered) {
  fake.port.openResult = ErrPortInUse;
  fake.boxes.expect(u"串口已经打开，请关闭其它程序重试");
  reconnect.reconnectButton.press();
  EXPECT_FALSE(fake.port.portOpen());
  fake.clock.advance(app::DeviceWatchMs);
  EXPECT_TRUE(reconnect.reconnectButton.visible());
}

}  // namespace
}  // namespace rx::test
