// The whole table against the simulator's protocol core: read, edited through the
// operator's actions, written back, read again after the query has cleared it. A round
// trip loses nothing.
#include <gtest/gtest.h>

#include "tests/channels/exchange_bench.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

// Every field of the table as the operator sees it.
struct Snapshot {
  std::vector<Text> texts;
  std::vector<int> values;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(channels::ChannelTable& table) {
  Snapshot s;
  for (TextBox& field : table.thresholdFields) s.texts.push_back(field.text());
  for (TextBox& field : table.messageFields) s.texts.push_back(field.text());
  for (TextBox* field : {&table.alarmCount, &table.alarmInterval, &table.windowCoefficient}) s.texts.push_back(field->text());
  for (ComboBox& box : table.levelBoxes) s.texts.push_back(box.text());
  for (ComboBox& box : table.relayBoxes) s.texts.push_back(box.text());
  for (auto* column : {&table.enabledBoxes, &table.number5Boxes, &table.number4Boxes, &table.number3Boxes,
                       &table.number2Boxes, &table.number1Boxes})
    for (CheckBox& box : *column) s.values.push_back(box.value());
  return s;
}

void retype(TextBox& field, const Text& text) {
  while (!field.text().empty()) field.typeKey(KeyBackspace);
  field.typeText(text);
}

struct RoundTripTest : ExchangeBench, ::testing::TestWithParam<bool> {
  ModuleLine line{fake, faults()};

  static sim::FaultOptions faults() {
    sim::FaultOptions options;
    options.ackWrites = GetParam();
    return options;
  }

  void run(Button& button) {
    press(button);
    fake.clock.advance(20'000);
    ASSERT_TRUE(unlocked());
    ASSERT_FALSE(wait.visible());
  }

  // One edit of every kind of field.
  void editEverything() {
    retype(table.alarmCount, u"12");
    retype(table.alarmInterval, u"30");
    retype(table.windowCoefficient, u"1.5");
    retype(table.messageFields[0], u"火警");
    retype(table.messageFields[5], u"一二三四五六七八");
    retype(table.messageFields[11], u"");
    retype(table.thresholdFields[0], u"1.5");
    retype(table.thresholdFields[3], u"0.3");
    retype(table.thresholdFields[7], u"9.9");
    table.levelBoxes[1].choose(1);  // 低
    table.relayBoxes[4].choose(3);  // 继电器3
    table.relayBoxes[0].choose(1);  // 继电器1
    table.number3Boxes[7].clickWithMouse();
    table.number1Boxes[0].clickWithMouse();
    table.number5Boxes[11].clickWithMouse();
    table.enabledBoxes[2].clickWithMouse();
    table.enabledBoxes[9].clickWithMouse();
  }
};

TEST_P(RoundTripTest, EveryEditComesBack) {
  run(table.queryAllButton);
  ASSERT_EQ(table.thresholdFields[0].text(), u"8.0") << "the module's own values are read first";
  editEverything();
  const Snapshot edited = snapshot(table);
  fake.boxes.expect(u"以下字段未从模块读取或为空，将按括号中的值写入模块：AI4低 报警信息 (“”) 是否继续？", IdYes);
  run(table.setAllButton);
  EXPECT_EQ(snapshot(table), edited);
  EXPECT_TRUE(allColoured(UnchangedColour));

  run(table.queryAllButton);
  EXPECT_EQ(snapshot(table), edited);
  const sim::ModuleState& state = line.module.state();
  EXPECT_EQ(state.alarmCount, 12);
  EXPECT_EQ(state.channels[0].message, u"火警");
  EXPECT_EQ(state.channels[4].relay, 3);
  EXPECT_FALSE(state.channels[2].enabled);
  EXPECT_EQ(state.diLevels, 0x0D);
  EXPECT_EQ(fake.boxes.shown.size(), 1u) << "only the question about the emptied message";
}

// The last run left 5 ms before the first step; the Alarm write that the click sends is
// still given the pause the module needs to tell it from the next write.
TEST_P(RoundTripTest, TheWriteAfterTheClicksAlarmWriteIsAFrameOfItsOwn) {
  table.messageFields[1].typeText(u"甲");
  run(table.setAllButton);
  ASSERT_EQ(windows.session.firstStepMs, 5);
  line.frames.clear();
  fake.port.sent.clear();

  table.alarmCount.typeText(u"7");
  table.messageFields[0].typeText(u"乙");
  fake.boxes.expect(u"以下字段未从模块读取或为空，将按括号中的值写入模块：报警时间间隔 (5 min) 是否继续？", IdYes);
  run(table.setAllButton);
  EXPECT_EQ(line.frames, sentFrames());
  EXPECT_EQ(line.module.state().alarmCount, 7);
  EXPECT_EQ(line.module.state().channels[0].message, u"乙");
}

INSTANTIATE_TEST_SUITE_P(Module, RoundTripTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "AcknowledgingWrites" : "Plain";
                         });

}  // namespace
}  // namespace rx::test
