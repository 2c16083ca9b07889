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
  for (int n = 7; n <= 28; ++n) s.texts.push_back(table.Text(n).text());
  s.texts.push_back(table.Text30.text());
  for (ComboBox& box : table.Combo1) s.texts.push_back(box.text());
  for (ComboBox& box : table.Combo2) s.texts.push_back(box.text());
  for (auto* column : {&table.Check6, &table.Check22, &table.Check23, &table.Check24,
                       &table.Check25, &table.Check26})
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
    retype(table.Text27, u"12");
    retype(table.Text28, u"30");
    retype(table.Text30, u"1.5");
    retype(table.Message[0], u"火警");
    retype(table.Message[5], u"一二三四五六七八");
    retype(table.Message[11], u"");
    retype(table.Text(7), u"1.5");
    retype(table.Text(10), u"0.3");
    retype(table.Text(14), u"9.9");
    table.Combo1[1].choose(1);  // 低
    table.Combo2[4].choose(3);  // 继电器3
    table.Combo2[0].choose(1);  // 继电器1
    table.Check24[7].clickWithMouse();
    table.Check26[0].clickWithMouse();
    table.Check22[11].clickWithMouse();
    table.Check6[2].clickWithMouse();
    table.Check6[9].clickWithMouse();
  }
};

TEST_P(RoundTripTest, EveryEditComesBack) {
  run(table.Command16);
  ASSERT_EQ(table.Text(7).text(), u"8.0") << "the module's own values are read first";
  editEverything();
  const Snapshot edited = snapshot(table);
  run(table.Command17);
  EXPECT_EQ(snapshot(table), edited);
  EXPECT_TRUE(allColoured(UnchangedColour));

  run(table.Command16);
  EXPECT_EQ(snapshot(table), edited);
  const sim::ModuleState& state = line.module.state();
  EXPECT_EQ(state.alarmCount, 12);
  EXPECT_EQ(state.channels[0].message, u"火警");
  EXPECT_EQ(state.channels[4].relay, 3);
  EXPECT_FALSE(state.channels[2].enabled);
  EXPECT_EQ(state.diLevels, 0x0D);
  EXPECT_TRUE(fake.boxes.shown.empty());
}

// The last run left 5 ms before the first step; the Alarm write that the click sends is
// still given the pause the module needs to tell it from the next write.
TEST_P(RoundTripTest, TheWriteAfterTheClicksAlarmWriteIsAFrameOfItsOwn) {
  table.Message[1].typeText(u"甲");
  run(table.Command17);
  ASSERT_EQ(exchange.setAll.Timer9->interval(), 5);
  line.frames.clear();
  fake.port.sent.clear();

  table.Text27.typeText(u"7");
  table.Message[0].typeText(u"乙");
  run(table.Command17);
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
