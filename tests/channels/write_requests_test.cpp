// The write requests: builders byte for byte, payloads built from the table with their
// defaults, the groups' marks, and a set refused when a field holds no valid value.
#include "channels/write_requests.h"

#include <gtest/gtest.h>

#include "channels/write_payloads.h"
#include "link/frame.h"
#include "tests/channels/channel_bench.h"

namespace rx::test {
namespace {

using channels::WriteRequest;

// Follows a write from the table's fields to the bytes on the fake port. The payload functions
// turn fields into a short text, or a number for the coefficient, and the send functions frame
// that for the transmitter. Relays, numbers and levels pass through packed bits on the way, so
// those have to be up to date before a payload is built. sendGroup does both halves for one group
// and clears its marks, while refuseUnsendableSet looks at the marked groups before anything is
// sent.
struct WriteRequestsTest : ChannelBench, ::testing::Test {
  link::Transmitter& tx = windows.link.transmitter;

  // Returns empty bytes when nothing was sent, so a test fails on the comparison instead of
  // calling back() on an empty list.
  Bytes lastSent() const { return fake.port.sent.empty() ? Bytes{} : fake.port.sent.back().bytes; }
};

TEST_F(WriteRequestsTest, BuildersByteForByte) {
  struct Case {
    const char* name;
    std::function<void()> send;
    Bytes expected;
    // Index of the request's last byte, one less than its length. The frame adds 10 bytes to the
    // payload: Alarm has 3, which makes 13 bytes and a last index of 12.
    int txLast;
  };
  // Most texts go out as their ASCII characters, but three requests change form. AlarmMsg keeps
  // the code as a character, turns the count digit into a plain byte ('2' to 0x02) and sends each
  // code unit high byte first, 报 as 0x62 0xA5. ChannelMask swaps the two halves of its text, so
  // "0103" leaves as '0' '3' '0' '1'. WndCft sends its value as one plain byte.
  const std::vector<Case> cases = {
      {"Alarm 305", [&] { channels::sendAlarmWrite(tx, fake.boxes, u"305"); },
       writeRequest(link::Alarm, {0x33, 0x30, 0x35}), 12},
      {"Alarm C1E", [&] { channels::sendAlarmWrite(tx, fake.boxes, u"C1E"); },
       writeRequest(link::Alarm, {0x43, 0x31, 0x45}), 12},
      {"AlarmMsg 12报警", [&] { channels::sendMessageWrite(tx, u"12报警"); },
       writeRequest(link::AlarmMsg, {0x31, 0x02, 0x62, 0xA5, 0x8B, 0x66}), 15},
      {"AlarmMsg empty", [&] { channels::sendMessageWrite(tx, u"C0"); },
       writeRequest(link::AlarmMsg, {0x43, 0x00}), 11},
      {"AlarmMsg eight", [&] { channels::sendMessageWrite(tx, u"58一二三四五六七八"); },
       writeRequest(link::AlarmMsg, {0x35, 0x08, 0x4E, 0x00, 0x4E, 0x8C, 0x4E, 0x09, 0x56, 0xDB, 0x4E,
                                     0x94, 0x51, 0x6D, 0x4E, 0x03, 0x51, 0x6B}),
       27},
      {"MsgSend 545", [&] { channels::sendRoutingWrite(tx, u"545"); },
       writeRequest(link::MsgSend, {0x35, 0x34, 0x35}), 12},
      {"MsgV", [&] { channels::sendLevelsWrite(tx, u"0B1505000000000000"); },
       writeRequest(link::MsgV, {'0', 'B', '1', '5', '0', '5', '0', '0', '0', '0', '0', '0', '0', '0',
                                 '0', '0', '0', '0'}),
       27},
      {"ChannelMask 0103", [&] { channels::sendEnableWrite(tx, u"0103"); },
       writeRequest(link::ChannelMask, {0x30, 0x33, 0x30, 0x31}), 13},
      {"ChannelMask 0000", [&] { channels::sendEnableWrite(tx, u"0000"); },
       writeRequest(link::ChannelMask, {0x30, 0x30, 0x30, 0x30}), 13},
      {"ChannelMask 0FFF", [&] { channels::sendEnableWrite(tx, u"0FFF"); },
       writeRequest(link::ChannelMask, {0x46, 0x46, 0x30, 0x46}), 13},
      {"WndCft 1.0 V", [&] { channels::sendCoefficientWrite(tx, 0x1A); }, writeRequest(link::WndCft, {0x1A}),
       10},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the count of one below proves the builder sent exactly one
    // request.
    fake.port.sent.clear();
    c.send();
    ASSERT_EQ(fake.port.sent.size(), 1u) << c.name;
    EXPECT_EQ(lastSent(), c.expected) << c.name;
    EXPECT_EQ(lastSent().size(), static_cast<std::size_t>(c.txLast) + 1) << c.name;
    // The transmitter's own record of the request must have the same length as what reached the
    // port.
    EXPECT_EQ(tx.lastRequest().size(), static_cast<std::size_t>(c.txLast) + 1) << c.name;
  }
}

TEST_F(WriteRequestsTest, AnAlarmTextOfAnotherLengthIsRefusedWithItsMessage) {
  // The text must be exactly three characters, one for the count and two for the interval. Lengths
  // 0, 2 and 4 are tried, on both sides of that.
  for (const char16_t* text : {u"", u"35", u"3050"}) {
    fake.boxes.expect(u"未正确输入报警次数及时间！");
    channels::sendAlarmWrite(tx, fake.boxes, text);
    EXPECT_EQ(fake.boxes.shown.back().flags, MbOk);
    EXPECT_EQ(fake.boxes.shown.back().title, AppTitle);
  }
  EXPECT_TRUE(fake.port.sent.empty());
}

TEST_F(WriteRequestsTest, AMessageTextThatDoesNotFitTheBufferIsNeverSent) {
  // Nine code units would run past the 31 bytes of a request; a count that disagrees with
  // the text would send what is not there.
  for (const char16_t* text : {u"19一二三四五六七八九", u"13一二", u"1", u"1X"})
    channels::sendMessageWrite(tx, text);
  // The texts fail in different ways: nine units, a count of 3 with two units, no count at all,
  // and a count that is no digit. sendMessageWrite is given no message boxes, so it drops them
  // silently.
  EXPECT_TRUE(fake.port.sent.empty());
}

TEST_F(WriteRequestsTest, AlarmTextWritesTheDefaultsIntoEmptyFields) {
  // Building the payload also changes the table: the defaults 3 and 5 are put into the empty
  // fields, so the operator sees what is sent.
  EXPECT_EQ(channels::alarmPayload(table), u"305");
  EXPECT_EQ(table.alarmCount.text(), u"3");
  EXPECT_EQ(table.alarmInterval.text(), u"5");
  table.alarmCount.setText(u"12");
  table.alarmInterval.setText(u"30");
  // The count is one hex digit and the interval two: 12 becomes C and 30 becomes 1E. The fields
  // are read as decimal numbers, so "007" below is 7 and gives 07.
  EXPECT_EQ(channels::alarmPayload(table), u"C1E");
  table.alarmInterval.setText(u"007");
  EXPECT_EQ(channels::alarmPayload(table), u"C07");
}

TEST_F(WriteRequestsTest, AlarmMsgTextCountsCodeUnits) {
  table.messageFields[0].setText(u"报警");
  EXPECT_EQ(channels::messagePayload(table, 0), u"12报警");
  // An empty message still gives a payload, the code with count 0, which is how a message is
  // cleared in the module.
  EXPECT_EQ(channels::messagePayload(table, 11), u"C0");
  table.messageFields[9].setText(u"一二三四五六七八");
  EXPECT_EQ(channels::messagePayload(table, 9), u"A8一二三四五六七八");
}

TEST_F(WriteRequestsTest, MsgSendTextCarriesRelayAndNumbers) {
  table.relayBoxes[4].setText(u"继电器2");
  table.number1Boxes[4].setValue(1);
  table.number3Boxes[4].setValue(1);
  table.packNumberBits();
  // Relay 2 gives 0x40, number 1 gives 0x01 and number 3 gives 0x04, together 0x45. The payload is
  // the channel's code, '5' for row 4, followed by this byte as two hex digits.
  EXPECT_EQ(table.routingByte(4), 0x45);
  EXPECT_EQ(channels::routingPayload(table, 4), u"545");

  // Relay 3 is written 0x80, with all five numbers 0x9F.
  table.relayBoxes[11].choose(3);
  // All five numbers fill the low bits, 0x1F. The written byte is not laid out like a MsgSend
  // answer: there 0x80 is the enable bit and relay 3 takes the two bits 0x60.
  for (CheckBox* number : table.channel(11).numberBoxes) number->setValue(1);
  table.packRelayBits();
  table.packNumberBits();
  EXPECT_EQ(table.routingByte(11), 0x9F);
  EXPECT_EQ(channels::routingPayload(table, 11), u"C9F");
}

TEST_F(WriteRequestsTest, AnUnknownRelayTextKeepsTheOldBits) {
  // Nothing here packs explicitly before the text is replaced, so the 0x20 expected below shows
  // that setting the text packed the bits at once.
  table.relayBoxes[0].setText(u"继电器1");
  table.relayBoxes[0].setText(u"继电器9");
  table.relayBoxes[1].setText(u"?");  // never packed before: 0
  table.packRelayBits();
  EXPECT_EQ(table.relayBits[0], 0x20);
  EXPECT_EQ(table.relayBits[1], 0x00);
}

TEST_F(WriteRequestsTest, MsgVTextWritesZeroIntoEmptyThresholds) {
  table.levelBoxes[2].setText(u"低");
  // A set bit means high, and bit k belongs to level box k. With box 2 at low, 0x0F loses 0x04 and
  // leaves 0x0B.
  EXPECT_EQ(table.levelBits, 0x0B);
  table.thresholdFields[0].setText(u"1.5");
  table.thresholdFields[1].setText(u"0.5");
  // After the two hex digits of the levels come eight thresholds in tenths of a volt, two decimal
  // digits each: 1.5 is 15 and 0.5 is 05. Empty fields count as 00 and are filled with 0.0.
  EXPECT_EQ(channels::levelsPayload(table), u"0B1505000000000000");
  for (int k = 2; k < 8; ++k) EXPECT_EQ(table.thresholdFields[k].text(), u"0.0") << k;

  // Read in pairs, the payload expected below is 0B 15 05 03 99 50 50 00 00. "5" and "5." both
  // give 50, and the last field still holds the 0.0 written by the first call.
  table.thresholdFields[2].setText(u"0.3");
  table.thresholdFields[3].setText(u"9.9");
  table.thresholdFields[4].setText(u"5");
  table.thresholdFields[5].setText(u"5.");
  table.thresholdFields[6].setText(u".");  // the start of ".5", left so: 0
  EXPECT_EQ(channels::levelsPayload(table), u"0B1505039950500000");
}

TEST_F(WriteRequestsTest, ChannelMaskTextHighByteFirst) {
  EXPECT_EQ(channels::enablePayload(table), u"0000");
  // Rows 0 and 1 make the low byte 0x03 and row 8 is the lowest bit of the high byte, 0x01, hence
  // "0103". The halves change places only when the request is built.
  for (int i : {0, 1, 8}) table.enabledBoxes[i].setValue(1);
  EXPECT_EQ(channels::enablePayload(table), u"0103");
  for (CheckBox& box : table.enabledBoxes) box.setValue(1);
  EXPECT_EQ(channels::enablePayload(table), u"0FFF");
}

TEST_F(WriteRequestsTest, coefficientPayload) {
  // The scale is 25.5 steps to the volt, 255 being 10.0 V, rounded to the nearest: 1.0 V is 25.5
  // and becomes 26 (0x1A), 2.0 V is 51, and 0.1 V is 2.55 and becomes 3.
  for (const auto& [text, b] : {std::pair{u"1.0", 0x1A}, {u"2.0", 51}, {u"0.1", 3}}) {
    table.windowCoefficient.setText(text);
    EXPECT_EQ(channels::coefficientPayload(table), b) << utf8(text);
  }
}

TEST_F(WriteRequestsTest, SendingAGroupClearsTheMarksOfTheWholeGroupAndNoOther) {
  table.markAll(false);
  table.alarmCount.typeText(u"4");
  ASSERT_TRUE(table.groupMarked(table.alarmGroup));
  // The group goes out whole: the interval was never touched, yet it gets its default and is sent
  // along with the typed count.
  EXPECT_TRUE(table.sendGroup(table.alarmGroup));
  EXPECT_EQ(lastSent(), writeRequest(link::Alarm, {'4', '0', '5'}));
  EXPECT_EQ(table.alarmInterval.text(), u"5");
  EXPECT_TRUE(allColoured(UnchangedColour));

  // Only the AI4低 threshold marked: the levels and all eight thresholds go, and all twelve clear.
  table.thresholdFields[7].typeText(u"1");
  const channels::WriteGroup& levels = table.stepGroups[24];
  ASSERT_EQ(levels.request, WriteRequest::MsgV);
  EXPECT_TRUE(table.groupMarked(levels));
  // Marks a field of another group, ChannelMask, whose colour must survive the sending of the
  // levels.
  table.enabledBoxes[2].pressMouse();
  // levelsPayload reads the packed bits and not the boxes. Nothing has changed a level box in this
  // test, so without this call the payload would begin with 00 although all four boxes show 高.
  table.packLevelBits();  // as the set-all does first
  EXPECT_TRUE(table.sendGroup(levels));
  EXPECT_EQ(lastSent(), writeRequest(link::MsgV, {'0', 'F', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                                                  '0', '0', '0', '0', '0', '1', '0'}));
  EXPECT_EQ(table.thresholdFields[7].colour(), UnchangedColour);
  EXPECT_EQ(table.enabledBoxes[2].colour(), ChangedColour);
}

TEST_F(WriteRequestsTest, TheGroupsFollowTheSetAllsOrder) {
  // Other tests use these positions as fixed numbers: messages at 0 to 11, routing at 12 to 23,
  // then levels, enables and the coefficient at 24, 25 and 26. The alarm count and interval are
  // not among them but in alarmGroup.
  ASSERT_EQ(table.stepGroups.size(), 27u);
  for (int i = 0; i < 12; ++i) {
    const channels::WriteGroup& message = table.stepGroups[i];
    EXPECT_EQ(message.request, WriteRequest::AlarmMsg);
    EXPECT_EQ(message.channel, i);
    ASSERT_EQ(message.fields.size(), 1u);
    EXPECT_EQ(controlOf(message.fields[0]), &table.messageFields[i]);

    const channels::WriteGroup& relay = table.stepGroups[12 + i];
    EXPECT_EQ(relay.request, WriteRequest::MsgSend);
    EXPECT_EQ(relay.channel, i);
    std::vector<const Control*> fields;
    for (const config::FieldId& id : relay.fields) fields.push_back(controlOf(id));
    // The order counts here, relay first and then number 5 down to number 1. The question about
    // unknown fields names them in the same order.
    EXPECT_EQ(fields, (std::vector<const Control*>{&table.relayBoxes[i], &table.number5Boxes[i],
                                                   &table.number4Boxes[i], &table.number3Boxes[i],
                                                   &table.number2Boxes[i], &table.number1Boxes[i]}));
  }
  EXPECT_EQ(table.stepGroups[24].fields.size(), 12u);  // four levels, eight thresholds
  EXPECT_EQ(table.stepGroups[25].request, WriteRequest::ChannelMask);
  EXPECT_EQ(table.stepGroups[25].fields.size(), 12u);
  EXPECT_EQ(table.stepGroups[26].request, WriteRequest::WndCft);
  EXPECT_EQ(controlOf(table.stepGroups[26].fields[0]), &table.windowCoefficient);
}

// A set is refused as a whole when a field of a group it would send holds no valid
// value: nothing goes out, no default is written, every mark stays.
TEST_F(WriteRequestsTest, AMarkedButEmptyCoefficientRefusesTheWholeSet) {
  table.markAll(false);
  table.alarmCount.typeKey(KeyBackspace);  // marked, empty: its default is fine
  table.messageFields[0].typeText(u"火警");
  table.windowCoefficient.typeKey(KeyBackspace);
  // The empty alarm count is passed over because alarmPayload can supply a default. The
  // coefficient has none, so it is the field reported.
  EXPECT_EQ(table.firstUnsendableField(), &table.windowCoefficient);
  fake.boxes.expect(u"“窗口系数”中没有有效的数值，请修改后再设置！");
  EXPECT_TRUE(table.refuseUnsendableSet());
  EXPECT_EQ(fake.boxes.shown.back().flags, MbExclamation);
  EXPECT_TRUE(fake.port.sent.empty());
  // Still empty, so the check ran without building the alarm payload, which would have written a 3
  // here.
  EXPECT_EQ(table.alarmCount.text(), u"");
  EXPECT_EQ(table.alarmCount.colour(), ChangedColour);
  EXPECT_EQ(table.messageFields[0].colour(), ChangedColour);
  EXPECT_EQ(table.windowCoefficient.colour(), ChangedColour);

  table.windowCoefficient.typeText(u"1.0");
  EXPECT_EQ(table.firstUnsendableField(), nullptr);
  EXPECT_FALSE(table.refuseUnsendableSet());
}

// A field with just a point is not empty, so it passes the check for a value, unlike the emptied
// coefficient in the test above.
TEST_F(WriteRequestsTest, ALonePointInAThresholdOrTheCoefficientIsSentAsZero) {
  table.markAll(false);
  table.thresholdFields[2].typeText(u".");
  table.windowCoefficient.typeText(u".");
  EXPECT_EQ(table.firstUnsendableField(), nullptr);
  EXPECT_FALSE(table.refuseUnsendableSet());
  // The leading 00 is the level bits before any packing, not four low levels. The thresholds
  // follow, the lone point and the empty fields alike as 00.
  EXPECT_EQ(channels::levelsPayload(table), u"000000000000000000");
  EXPECT_EQ(channels::coefficientPayload(table), 0);
}

TEST_F(WriteRequestsTest, AGroupThatCannotBeBuiltAtItsTurnSendsNothingAndKeepsItsMarks) {
  // Should a field lose its value after the set was checked (a late reply emptying it),
  // its request is skipped rather than sent with a guessed value.
  table.markAll(false);
  table.windowCoefficient.typeKey(KeyBackspace);
  // False tells the caller that nothing went out. The mark stays, so a later set-all will still
  // include the field.
  EXPECT_FALSE(table.sendGroup(table.stepGroups[26]));
  EXPECT_TRUE(fake.port.sent.empty());
  EXPECT_EQ(table.windowCoefficient.colour(), ChangedColour);
}

}  // namespace
}  // namespace rx::test
