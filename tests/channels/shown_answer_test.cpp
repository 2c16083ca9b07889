// The answers to the alarm configuration's reads, shown in the table: positions, scales,
// the fields' own rules, and colours left alone.
#include "channels/shown_answer.h"

#include <gtest/gtest.h>


#include "tests/channels/exchange_bench.h"

namespace rx::test {
namespace {

struct RepliesTest : ExchangeBench, ::testing::Test {

  // The number boxes of a row, number 1 first.
  std::vector<int> numbers(int i) {
    std::vector<int> values;
    for (CheckBox* box : table.channel(i).numberBoxes) values.push_back(box->value());
    return values;
  }
};

TEST_F(RepliesTest, AlarmGivesCountAndIntervalInDecimal) {
  shownAnswer(link::Alarm, {3, 5});
  EXPECT_EQ(table.alarmCount.text(), u"3");
  EXPECT_EQ(table.alarmInterval.text(), u"5");
  shownAnswer(link::Alarm, {15, 255});
  EXPECT_EQ(table.alarmCount.text(), u"15");
  EXPECT_EQ(table.alarmInterval.text(), u"255");

  // A value the field refuses is emptied by the field's rule, with its message.
  fake.boxes.expect(u"输入数据超出范围！");
  fake.boxes.expect(u"输入数据超出范围！");
  shownAnswer(link::Alarm, {0, 0});
  EXPECT_EQ(table.alarmCount.text(), u"");
  EXPECT_EQ(table.alarmInterval.text(), u"");
}

TEST_F(RepliesTest, AlarmMsgRunsToTheLastByteReceivedAndNeverPastByte26) {
  const Text eight = u"一二三四五六七八";
  struct Case {
    const char* name;
    std::size_t unitBytes;  // bytes after the code
    Text expected;
  };
  const Case cases[] = {
      {"27 bytes: eight units", 16, eight},
      {"26 bytes: the lone byte 25 is dropped", 15, eight.substr(0, 7)},
      {"29 bytes: still eight", 18, eight},
      {"11 bytes: no text", 0, u""},
      {"12 bytes: one lone byte", 1, u""},
  };
  for (const Case& c : cases) {
    table.messageFields[11].setText(u"旧");
    Bytes payload{'C'};
    Bytes units = unitBytes(eight + u"九");
    payload.insert(payload.end(), units.begin(), units.begin() + static_cast<long>(c.unitBytes));
    shownAnswer(link::AlarmMsg, payload);
    EXPECT_EQ(table.messageFields[11].text(), c.expected) << c.name;
  }

  shownAnswer(link::AlarmMsg, {'1', 0x9A, 0xD8, 0x4E, 0x2D});
  EXPECT_EQ(table.messageFields[0].text(), u"\u9AD8\u4E2D");
  shownAnswer(link::AlarmMsg, {'A', 0x00, 0x41});
  EXPECT_EQ(table.messageFields[9].text(), u"A");
}

TEST_F(RepliesTest, AReplyShorterThanAnEarlierOneTakesNothingOfIt) {
  shownAnswer(link::AlarmMsg, {'2', 0x62, 0xA5, 0x8B, 0x66, 0x4E, 0x00});
  EXPECT_EQ(table.messageFields[1].text(), u"报警一");
  shownAnswer(link::AlarmMsg, {'2', 0x62, 0xA5});
  EXPECT_EQ(table.messageFields[1].text(), u"报");
}

// U+0000 and a surrogate without its other half are shown as U+FFFD, so the field
// never holds a unit a view would drop, and its next write carries what it shows.
TEST_F(RepliesTest, UnshowableUnitsBecomeTheReplacementCharacter) {
  const Text received{u'A', 0x0000, 0xD83D, 0xDE00, 0xDC00, 0xD800, 0xD83D, 0xDE00, 0xD800};
  const Text shown{u'A', 0xFFFD, 0xD83D, 0xDE00, 0xFFFD, 0xFFFD, 0xD83D, 0xDE00, 0xFFFD};
  ASSERT_EQ(received.size(), 9u);  // one more than a reply can carry
  Bytes payload{'3'};
  const Bytes units = unitBytes(received);
  append(payload, units);
  shownAnswer(link::AlarmMsg, payload);
  EXPECT_EQ(table.messageFields[2].text(), shown.substr(0, 8));

  shownAnswer(link::AlarmMsg, {'5', 0x00, 0x42, 0xD8, 0x3D});  // the pair's second half is missing
  EXPECT_EQ(table.messageFields[4].text(), u"B\uFFFD");
  shownAnswer(link::AlarmMsg, {'4', 0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(table.messageFields[3].text(), u"\uFFFD\uFFFD");
  shownAnswer(link::AlarmMsg, {'6', 0x00, 0x0A, 0x00, 0x7F, 0x00, 0x20});  // shown, never refused
  EXPECT_EQ(table.messageFields[5].text(), u"\uFFFD\uFFFD ");

  table.marks.setMarked({config::Field::Message, 3}, true);
  EXPECT_EQ(config::groupFrame(table.toWrite(), table.stepGroups[3]),
            std::optional(writeRequest(link::AlarmMsg, {'4', 2, 0xFF, 0xFD, 0xFF, 0xFD})));
}

// The field cannot show what the module holds, but the window must not take it for what
// it shows: its tip spells the module's units, and the table's value (which the compare
// and the saved file use) stays the module's until the operator changes the field.
TEST_F(RepliesTest, AMessageTheFieldCannotShowKeepsTheModulesUnitsBehindIt) {
  shownAnswer(link::AlarmMsg, {'2', 0x00, 'A', 0x00, 0x01, 0x00, 'B'});
  EXPECT_EQ(table.messageFields[1].text(), u"A\uFFFDB");
  EXPECT_EQ(table.messageFields[1].toolTip(), u"模块中的这条信息含有无法显示的字符：A\\u0001B");
  EXPECT_EQ(table.shown().channels[1].message, std::optional(std::u16string{u'A', 0x0001, u'B'}));

  table.messageFields[1].typeKey(u'C');
  EXPECT_EQ(table.shown().channels[1].message, std::optional<std::u16string>(u"A\uFFFDBC"));

  shownAnswer(link::AlarmMsg, {'2', 0x00, 'A'});
  EXPECT_EQ(table.messageFields[1].toolTip(), u"");
  EXPECT_EQ(table.shown().channels[1].message, std::optional<std::u16string>(u"A"));
}

TEST_F(RepliesTest, MsgSendSetsEnableRelayAndNumbers) {
  struct Case {
    char code;
    std::uint8_t bData;
    int channel;
    int enabled;
    const char16_t* relay;
    std::vector<int> numbers;  // number 1 first
  };
  const Case cases[] = {
      {'5', 0xE3, 4, 1, u"继电器3", {1, 1, 0, 0, 0}},
      {'5', 0x80, 4, 1, u"无", {0, 0, 0, 0, 0}},
      {'1', 0x5C, 0, 0, u"继电器2", {0, 0, 1, 1, 1}},
      {'C', 0x31, 11, 0, u"继电器1", {1, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    shownAnswer(link::MsgSend, {static_cast<std::uint8_t>(c.code), c.bData});
    EXPECT_EQ(table.enabledBoxes[c.channel].value(), c.enabled) << c.code;
    EXPECT_EQ(table.relayBoxes[c.channel].text(), c.relay) << c.code;
    EXPECT_EQ(numbers(c.channel), c.numbers) << c.code;
  }
  // The boxes' own rules ran: the enable and relay bits follow.
}

TEST_F(RepliesTest, AnAnswerThatNamesNoChannelChangesNothing) {
  table.messageFields[0].setText(u"火警");
  table.enabledBoxes[0].setValue(1);
  for (std::uint8_t code : {0x00, 0x30, 0x3A, 0x44, 0x61, 0xFF}) {
    shownAnswer(link::AlarmMsg, {code, 0x4E, 0x2D});
    shownAnswer(link::MsgSend, {code, 0x7F});
  }
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(table.messageFields[i].text(), i == 0 ? u"火警" : u"") << i;
    EXPECT_EQ(table.enabledBoxes[i].value(), i == 0 ? 1 : 0) << i;
    EXPECT_EQ(table.relayBoxes[i].text(), u"无") << i;
    EXPECT_EQ(numbers(i), (std::vector<int>{0, 0, 0, 0, 0})) << i;
  }
}

TEST_F(RepliesTest, MsgVSetsLevelsAndThresholdsInVolts) {
  shownAnswer(link::MsgV, {0xF5, 32, 0, 26, 51, 128, 254, 1, 13});
  const Text levels[] = {u"高", u"低", u"高", u"低"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(table.levelBoxes[k].text(), levels[k]) << k;
  const Text volts[] = {u"1.3", u"0.0", u"1.0", u"2.0", u"5.0", u"9.9", u"0.0", u"0.5"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(table.thresholdFields[k].text(), volts[k]) << k;

  // 255 is 10.0 V, more than a threshold field holds.
  fake.boxes.expect(u"输入数据超出范围！");
  shownAnswer(link::MsgV, {0x0A, 32, 32, 32, 32, 32, 32, 32, 255});
  EXPECT_EQ(table.thresholdFields[7].text(), u"");
  EXPECT_EQ(table.thresholdFields[6].text(), u"1.3");
}

TEST_F(RepliesTest, WndCftSetsTheCoefficientThroughItsRule) {
  shownAnswer(link::WndCft, {32});
  EXPECT_EQ(table.windowCoefficient.text(), u"1.3");
  shownAnswer(link::WndCft, {52});
  EXPECT_EQ(table.windowCoefficient.text(), u"2.0");

  fake.boxes.expect(u"请输入0到2.0V之间的数值！");
  shownAnswer(link::WndCft, {53});
  EXPECT_EQ(table.windowCoefficient.text(), u"");

  table.windowCoefficient.setText(u"1.0");
  fake.boxes.expect(u"小数位数最大为1！");
  fake.boxes.expect(u"请输入0到2.0V之间的数值！");
  shownAnswer(link::WndCft, {255});
  EXPECT_EQ(table.windowCoefficient.text(), u"");
}

TEST_F(RepliesTest, NoAnswerChangesAMark) {
  for (bool marked : {true, false}) {
    table.markAll(marked);
    shownAnswer(link::Alarm, {7, 9});
    shownAnswer(link::AlarmMsg, {'6', 0x4E, 0x2D});
    shownAnswer(link::MsgSend, {'6', 0xFF});
    shownAnswer(link::MsgSend, {'6', 0x00});
    shownAnswer(link::MsgV, {0x03, 1, 2, 3, 4, 5, 6, 7, 8});
    shownAnswer(link::WndCft, {26});
    EXPECT_TRUE(allMarked(marked)) << marked;
  }
}

}  // namespace
}  // namespace rx::test
