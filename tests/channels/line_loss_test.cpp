// The port failing under a set-all, a query-all or on an idle window: the sequence stops
// at once, the window comes back, the operator is told which changes did not reach the
// module and exactly those keep their marks; the commands that need the line say it is
// lost until a new connect, and the next set-all writes what is still marked.
#include <gtest/gtest.h>

#include "tests/channels/exchange_bench.h"

namespace rx::test {
namespace {

constexpr char16_t Reason[] = u"Input/output error";
constexpr char16_t LineLost[] = u"与串口的连接已断开，请点“设置串口”重新连接！";

Text lossMessage(const Text& unsent) {
  Text message = u"与串口的连接已断开（";
  message += Reason;
  message += u"），请点“设置串口”重新连接！";
  if (!unsent.empty()) {
    message += u"\n以下更改未写入模块：";
    message += unsent;
  }
  return message;
}

struct LineLossTest : ExchangeBench, ::testing::Test {
  // The operator edits a table a query-all filled.
  LineLossTest() {
    table.markAll(false);
    knowEveryField();
  }

  // The operator's edits of the reported session: count 7, m1..m4 into DI1..DI4, DI3 ticked.
  void editAsTheOperator() {
    table.alarmCount.setText(u"7");
    table.alarmInterval.setText(u"5");
    table.marks.setMarked({config::Field::AlarmCount}, true);
    for (int i = 0; i < 4; ++i) {
      table.messageFields[i].setText(u"m" + config::ChannelCode(i));
      table.marks.setMarked({config::Field::Message, i}, true);
    }
    table.enabledBoxes[2].setValue(1);
    table.marks.setMarked({config::Field::Enabled, 2}, true);
  }

  void reconnect() {
    fake.boxes.expect(u"是否需要重新设置通信串口？", IdYes);
    main.choosePortButton.press();
    fake.connect(windows);
  }

  // A set-all of the operator's edits loses the line after the count and DI1's message.
  void loseTheLineInASetAll() {
    editAsTheOperator();
    press(table.setAllButton);
    fake.clock.advance(600);
    fake.boxes.expect(lossMessage(u"DI1 报警信息、DI2 报警信息、DI3 通道有效、DI3 报警信息、DI4 报警信息"));
    fake.port.fail(Reason);
  }

  // The next set-all writes what the lost one left, and only that.
  void expectASetAllToWriteWhatWasLeft() {
    fake.port.sent.clear();
    press(table.setAllButton);
    fake.clock.advance(20000);
    const std::vector<std::uint8_t> expected{link::AlarmMsg, link::AlarmMsg, link::AlarmMsg, link::AlarmMsg,
                                             link::ChannelMask};
    EXPECT_EQ(sentCommands(), expected);
    EXPECT_TRUE(allColoured(UnchangedColour));
  }

  std::vector<std::uint8_t> sentCommands() const {
    std::vector<std::uint8_t> commands;
    for (const Bytes& frame : sentFrames()) commands.push_back(frame[link::CommandIndex]);
    return commands;
  }
};

// Expected: after the count (at once) and DI1's message (at 500 ms) the line goes while
// DI1's write still holds the line, so nobody knows it arrived; the set-all ends there,
// tells what is left, DI1's message with it, and keeps exactly those marks.
TEST_F(LineLossTest, BetweenTwoWritesOfASetAllTheRestStaysMarkedAndIsNamed) {
  editAsTheOperator();
  press(table.setAllButton);
  fake.clock.advance(600);
  ASSERT_EQ(fake.port.sent.size(), 2u);
  fake.boxes.expect(lossMessage(u"DI1 报警信息、DI2 报警信息、DI3 通道有效、DI3 报警信息、DI4 报警信息"));
  fake.port.fail(Reason);
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(wait.visible());
  EXPECT_EQ(main.statusBar.panel(1), u"当前通信串口：  COM1（已断开）");
  fake.clock.advance(20000);
  EXPECT_EQ(fake.port.sent.size(), 2u) << "nothing more after the loss";
  EXPECT_EQ(table.alarmCount.colour(), UnchangedColour);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(table.messageFields[i].colour(), ChangedColour) << i;
  EXPECT_EQ(table.enabledBoxes[2].colour(), ChangedColour);
}

// Expected: a write the port fails on did not reach the module: its group stays marked.
TEST_F(LineLossTest, AWriteThePortFailsOnKeepsItsGroupMarked) {
  editAsTheOperator();
  fake.port.respond([this](const Bytes&) -> std::optional<Bytes> {
    if (fake.port.sent.size() == 2) fake.port.fail(Reason);
    return std::nullopt;
  });
  fake.boxes.expect(lossMessage(u"DI1 报警信息、DI2 报警信息、DI3 通道有效、DI3 报警信息、DI4 报警信息"));
  press(table.setAllButton);
  fake.clock.advance(20000);
  EXPECT_EQ(fake.port.sent.size(), 2u);
  EXPECT_EQ(table.alarmCount.colour(), UnchangedColour);
  EXPECT_EQ(table.messageFields[0].colour(), ChangedColour);
  EXPECT_TRUE(unlocked());
}

// Expected: on a dead line every command of the table says so and sends nothing; after a
// new connect the set-all writes what was left, and only that.
TEST_F(LineLossTest, UntilANewConnectTheCommandsSayTheLineIsLostThenASetAllWritesWhatWasLeft) {
  loseTheLineInASetAll();
  fake.port.sent.clear();
  for (Button* command : {&table.setAllButton, &table.queryAllButton}) {
    fake.boxes.expect(LineLost);
    press(*command);
    fake.clock.advance(3000);
    EXPECT_TRUE(fake.port.sent.empty());
    EXPECT_TRUE(unlocked());
  }

  reconnect();
  EXPECT_EQ(main.statusBar.panel(1), u"当前通信串口：  COM1");
  // Another module may be on the line: what was only read or written before is asked about.
  fake.boxes.expect(u"以下字段未从模块读取或为空，将按括号中的值写入模块：DI1 通道有效 (未选中)、DI2 通道有效 (未选中)、"
                    u"DI4 通道有效 (未选中)、AI1高 通道有效 (未选中)、AI2高 通道有效 (未选中)、AI3高 通道有效 (未选中)、"
                    u"AI4高 通道有效 (未选中)、AI1低 通道有效 (未选中)、AI2低 通道有效 (未选中)、AI3低 通道有效 (未选中)、"
                    u"AI4低 通道有效 (未选中) 是否继续？",
                    IdYes);
  expectASetAllToWriteWhatWasLeft();
}

// Expected: 重新连接 is offered only while the lost device is listed again; one press
// handshakes without the normal-mode question, the window keeps what it knew, and the
// next set-all writes what was left without asking about fields it already knew.
TEST_F(LineLossTest, ReconnectingToTheSameDeviceKeepsWhatWasKnownAndWritesWhatWasLeft) {
  const PortEntry adapter{u"COM1", "/dev/ttyUSB0", "", "", "A1B2"};
  fake.ports.entries = {adapter};
  windows.portWindow.refreshPortList();
  fake.ports.entries.clear();  // the adapter was pulled out
  loseTheLineInASetAll();
  app::Reconnect& reconnect = main.reconnect;
  fake.clock.advance(3000);
  EXPECT_FALSE(reconnect.reconnectButton.visible());

  fake.ports.entries = {adapter};
  fake.clock.advance(app::DeviceWatchMs);
  ASSERT_TRUE(reconnect.reconnectButton.visible());
  fake.port.sent.clear();
  press(reconnect.reconnectButton);
  EXPECT_TRUE(fake.port.portOpen());
  EXPECT_TRUE(wait.visible());
  ASSERT_EQ(fake.port.sent.size(), 1u);
  EXPECT_EQ(fake.port.sent[0].bytes, requestFrame({link::Alarm, link::OpQuery}));
  fake.port.feed(replyFrame(link::Alarm, {3, 5}));
  fake.clock.advance(link::FrameGapMs);
  EXPECT_FALSE(wait.visible());
  EXPECT_TRUE(main.visible());
  EXPECT_FALSE(reconnect.reconnectButton.visible());
  EXPECT_EQ(main.statusBar.panel(1), u"当前通信串口：  COM1");
  expectASetAllToWriteWhatWasLeft();
}

// Expected: a device back on the lost path with no serial number to show it is the
// same adapter may be another module: what the window shows is marked as not from it,
// and the changes not written stay marked.
TEST_F(LineLossTest, ReconnectingOnThePathAloneMarksWhatIsShownAsNotFromThisModule) {
  loseTheLineInASetAll();
  fake.clock.advance(app::DeviceWatchMs);
  app::Reconnect& reconnect = main.reconnect;
  ASSERT_TRUE(reconnect.reconnectButton.visible());
  press(reconnect.reconnectButton);
  fake.port.feed(replyFrame(link::Alarm, {3, 5}));
  fake.clock.advance(link::FrameGapMs);
  ASSERT_TRUE(main.visible());
  EXPECT_EQ(table.moduleNote.caption(),
            u"显示的参数未从当前连接的模块读取：点“查  询”读取，或点“设  置”将其写入。");
  EXPECT_TRUE(table.marks.marked({config::Field::Message, 1})) << "DI2's message is still to be written";
}

// Expected: a query-all cut short stops at once; no read goes out after the loss, and
// no time-out message follows.
TEST_F(LineLossTest, AQueryAllStopsAtOnceWithNoChangeToName) {
  press(table.queryAllButton);
  fake.clock.advance(10);
  fake.boxes.expect(lossMessage({}));
  fake.port.fail(Reason);
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(wait.visible());
  fake.clock.advance(10000);
  EXPECT_EQ(fake.port.sent.size(), 1u);
}

}  // namespace
}  // namespace rx::test
