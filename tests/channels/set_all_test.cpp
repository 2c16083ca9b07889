// Writing back what the operator marked: the click, the 27 steps with their selecting
// fields, clear lists, send delays and progress, the end step, and the wait the last run
// leaves for the next.
#include <gtest/gtest.h>

#include <functional>

#include "tests/channels/exchange_bench.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

struct SetAllTest : ExchangeBench, ::testing::Test {
  SetAllTest() {
    table.markAll(false);
    knowEveryField();
  }

  channels::SetAll& setAll = exchange.setAll;

  // Every value the bar takes and when, counted from the last press.
  std::vector<std::pair<std::int64_t, int>> bar;
  void recordTimedBar() {
    wait.progressBar.viewChanged.connect(
        [this] { bar.emplace_back(fake.clock.now() - start, wait.progressBar.value()); });
  }

  bool anyMarked() {
    return !table.markedFieldNames().empty();
  }

  // A value in every field, and every field marked.
  void fillAndMarkAll() {
    table.alarmCount.setText(u"4");
    table.alarmInterval.setText(u"30");
    table.windowCoefficient.setText(u"1.0");
    for (int i = 0; i < 12; ++i) table.messageFields[i].setText(u"报" + config::ChannelCode(i));
    for (TextBox& threshold : table.thresholdFields) threshold.setText(u"1.5");
    table.markAll(true);
  }
};

TEST_F(SetAllTest, TheWindowsCloseButtonIsRefusedUntilTheSetAllEnds) {
  fillAndMarkAll();
  press(table.setAllButton);
  fake.clock.advance(1000);
  ASSERT_FALSE(fake.port.sent.empty());
  EXPECT_FALSE(main.requestClose()) << "no question, no end, mid-write";
  EXPECT_TRUE(fake.boxes.shown.empty());
  fake.clock.advance(20000);
  ASSERT_TRUE(unlocked());
  fake.boxes.expect(u"确认退出", IdOk);
  EXPECT_TRUE(main.requestClose());
  EXPECT_EQ(fake.program.ends, 1);
}

// Expected: with nothing marked the click says so and offers to write everything shown;
// No sends nothing and locks nothing, Yes writes every group.
TEST_F(SetAllTest, NothingMarkedSaysSoAndOffersToWriteEverything) {
  const Text offer = u"没有更改需要写入模块。是否将显示的全部参数写入模块？";
  fillAndMarkAll();
  table.markAll(false);
  knowEveryField();
  fake.boxes.expect(offer, IdNo);
  press(table.setAllButton);
  fake.clock.advance(2000);
  EXPECT_TRUE(fake.port.sent.empty());
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(wait.visible());
  EXPECT_EQ(fake.boxes.shown.back().flags, MbYesNo | MbQuestion);

  fake.boxes.expect(offer, IdYes);
  press(table.setAllButton);
  fake.clock.advance(20'000);
  EXPECT_EQ(fake.port.sent.size(), 28u);
  EXPECT_TRUE(allColoured(UnchangedColour));
  EXPECT_TRUE(unlocked());
}

// Expected: the steps before the one marked group pass 5 ms apart, the bar moving with
// each, and the window comes back when the group's pause is over.
TEST_F(SetAllTest, SkippedStepsTake5MsEachAndMoveTheBar) {
  recordTimedBar();
  table.windowCoefficient.typeText(u"1");
  press(table.setAllButton);
  EXPECT_TRUE(locked());
  EXPECT_TRUE(wait.visible());
  EXPECT_EQ(wait.owner(), &main);
  EXPECT_TRUE(wait.progressTimer->enabled());
  const std::int64_t end = 500 + 5 * 26 + 200;
  fake.clock.advanceTo(start + end - 1);
  while (wait.captionStep() != 5) wait.captionTimer->tick();  // the caption animation somewhere in its round
  fake.clock.advance(1);
  EXPECT_EQ(wait.captionStep(), 0) << "the end step starts the animation afresh";
  fake.clock.advance(2000);

  EXPECT_EQ(sendTimes(), std::vector<std::int64_t>{500 + 5 * 26});
  std::vector<std::pair<std::int64_t, int>> expected;
  for (int k = 0; k < 25; ++k) expected.emplace_back(500 + 5 * k, 3 * (k + 1));  // the steps before the enable boxes
  expected.emplace_back(500 + 5 * 25, 100);                                      // the enable boxes fill the bar
  expected.emplace_back(end, 0);                                                 // the end
  EXPECT_EQ(bar, expected);
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(wait.visible());
  EXPECT_EQ(wait.progress(), 100);
  EXPECT_EQ(windows.session.firstStepMs, 200);
}

TEST_F(SetAllTest, EachMarkedGroupSendsItsRequestAndClearsItsMarks) {
  struct Case {
    const char* name;
    std::function<void(ExchangeBench&)> edit;
    Bytes write;
    std::int64_t at;  // after the press
    std::function<void(ExchangeBench&)> check;
    const char16_t* emptied = nullptr;  // what the question before the write names
  };
  const Case cases[] = {
      {"only the count, the interval empty", [](ExchangeBench& b) { b.table.alarmCount.typeText(u"4"); },
       writeRequest(link::Alarm, {'4', '0', '5'}), 0,
       [](ExchangeBench& b) {
         EXPECT_EQ(b.table.alarmInterval.text(), u"5");
         EXPECT_EQ(b.table.alarmCount.colour(), UnchangedColour);
         EXPECT_EQ(b.table.alarmInterval.colour(), UnchangedColour);
       },
       u"报警时间间隔 (5 min)"},
      {"only the AI4低 threshold",
       [](ExchangeBench& b) {
         b.table.thresholdFields[0].setText(u"1.5");
         b.table.levelBoxes[2].setText(u"低");
         b.table.thresholdFields[7].typeText(u"9.9");
       },
       writeRequest(link::MsgV, {'0', 'B', '1', '5', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                                 '0', '0', '0', '9', '9'}),
       500 + 24 * 5,
       [](ExchangeBench& b) {
         for (int k = 1; k <= 6; ++k) EXPECT_EQ(b.table.thresholdFields[k].text(), u"0.0") << k;
         for (const config::FieldId& id : b.table.stepGroups[24].fields) EXPECT_EQ(b.colourOf(id), UnchangedColour);
       },
       u"AI2高 报警电平 (0.0 V)、AI3高 报警电平 (0.0 V)、AI4高 报警电平 (0.0 V)、AI1低 报警电平 (0.0 V)、"
       u"AI2低 报警电平 (0.0 V)、AI3低 报警电平 (0.0 V)"},
      {"only number 3 of AI4高",
       [](ExchangeBench& b) {
         b.table.relayBoxes[7].setText(u"继电器2");
         b.table.number5Boxes[7].setValue(1);
         b.table.number3Boxes[7].pressMouse();
       },
       writeRequest(link::MsgSend, {'8', '5', '0'}), 500 + 19 * 5,
       [](ExchangeBench& b) {
         for (const config::FieldId& id : b.table.stepGroups[12 + 7].fields) EXPECT_EQ(b.colourOf(id), UnchangedColour);
       }},
      {"one enable box",
       [](ExchangeBench& b) {
         b.table.enabledBoxes[0].setValue(1);
         b.table.enabledBoxes[9].setValue(1);
         b.table.enabledBoxes[2].clickWithMouse();
       },
       writeRequest(link::ChannelMask, {'0', '5', '0', '2'}), 500 + 25 * 5,
       [](ExchangeBench& b) {
         for (const CheckBox& box : b.table.enabledBoxes) EXPECT_EQ(box.colour(), UnchangedColour);
       }},
      {"a message marked, then emptied",
       [](ExchangeBench& b) {
         b.table.messageFields[5].typeText(u"火");
         b.table.messageFields[5].typeKey(KeyBackspace);
       },
       writeRequest(link::AlarmMsg, {'6', 0}), 500 + 5 * 5,
       [](ExchangeBench& b) { EXPECT_EQ(b.table.messageFields[5].colour(), UnchangedColour); },
       u"AI2高 报警信息 (“”)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeBench b;
    b.table.markAll(false);
    b.knowEveryField();
    c.edit(b);
    if (c.emptied) b.fake.boxes.expect(u"以下字段未从模块读取或为空，将按括号中的值写入模块：" + Text(c.emptied) + u" 是否继续？", IdYes);
    b.press(b.table.setAllButton);
    b.fake.clock.advance(2000);
    EXPECT_EQ(b.sentFrames(), std::vector<Bytes>{c.write});
    EXPECT_EQ(b.sendTimes(), std::vector<std::int64_t>{c.at});
    c.check(b);
    EXPECT_TRUE(b.allColoured(UnchangedColour));
    EXPECT_TRUE(b.unlocked());
  }
}

TEST_F(SetAllTest, EverythingMarkedGoesOutInOrderOnTheSchedule) {
  fillAndMarkAll();
  table.relayBoxes[4].setText(u"继电器3");
  table.number1Boxes[4].setValue(1);
  table.enabledBoxes[11].setValue(1);
  recordTimedBar();
  press(table.setAllButton);
  fake.clock.advance(10'000);

  std::vector<Bytes> expected{writeRequest(link::Alarm, {'4', '1', 'E'})};
  std::vector<std::int64_t> times{0};
  std::int64_t t = 500;
  for (int i = 0; i < 12; ++i, t += 300) {
    const std::uint8_t code = static_cast<std::uint8_t>(config::ChannelCode(i)[0]);
    Bytes payload{code, 2, 0x62, 0xA5, 0x00, code};
    expected.push_back(writeRequest(link::AlarmMsg, payload));
    times.push_back(t);
  }
  for (int i = 0; i < 12; ++i, t += 200) {
    const std::uint8_t code = static_cast<std::uint8_t>(config::ChannelCode(i)[0]);
    expected.push_back(
        writeRequest(link::MsgSend, i == 4 ? Bytes{code, '8', '1'} : Bytes{code, '0', '0'}));
    times.push_back(t);
  }
  expected.push_back(writeRequest(link::MsgV, {'0', 'F', '1', '5', '1', '5', '1', '5', '1', '5',
                                               '1', '5', '1', '5', '1', '5', '1', '5'}));
  times.push_back(t);
  t += 200;
  expected.push_back(writeRequest(link::ChannelMask, {'0', '0', '0', '8'}));
  times.push_back(t);
  t += 250;
  expected.push_back(writeRequest(link::WndCft, {26}));
  times.push_back(t);
  EXPECT_EQ(sentFrames(), expected);
  EXPECT_EQ(sendTimes(), times);
  EXPECT_EQ(t, 500 + 12 * 300 + 12 * 200 + 200 + 250);

  // The bar rises at every step but the last, fills at the enable step and never falls
  // before the end step.
  ASSERT_EQ(bar.size(), 27u);
  for (std::size_t k = 0; k + 2 < bar.size(); ++k) EXPECT_LT(bar[k].second, bar[k + 1].second) << k;
  EXPECT_EQ(bar[24], (std::pair<std::int64_t, int>{times[25], 75}));
  EXPECT_EQ(bar[25], (std::pair<std::int64_t, int>{times[26], 100}));
  EXPECT_EQ(bar[26], (std::pair<std::int64_t, int>{t + 200, 0}));
  EXPECT_FALSE(anyMarked());
  EXPECT_TRUE(unlocked());
  EXPECT_EQ(windows.session.firstStepMs, 200);
}

TEST_F(SetAllTest, TheNextRunStartsAfterTheWaitTheLastRunLeft) {
  struct Run {
    const char* name;
    std::function<void()> edit;
    std::int64_t firstSend;
    const char16_t* emptied = nullptr;  // what the question before the write names
  };
  const Run runs[] = {
      {"first run: the design interval", [&] { table.windowCoefficient.typeText(u"1"); }, 500 + 26 * 5},
      {"after a WndCft: 200 ms", [&] { table.messageFields[0].typeText(u"火"); }, 200},
      {"after a skipped WndCft: 5 ms", [&] { table.messageFields[0].typeText(u"水"); }, 5},
      // The Alarm write leaves with the click: the step after it waits at least 200 ms,
      // or the module would take the two requests for one.
      {"an Alarm write after a skipped WndCft",
       [&] {
         table.alarmCount.typeText(u"2");
         table.messageFields[0].typeText(u"土");
       },
       200, u"报警时间间隔 (5 min)"},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    fake.port.sent.clear();
    run.edit();
    if (run.emptied) fake.boxes.expect(u"以下字段未从模块读取或为空，将按括号中的值写入模块：" + Text(run.emptied) + u" 是否继续？", IdYes);
    press(table.setAllButton);
    fake.clock.advance(10'000);
    ASSERT_FALSE(fake.port.sent.empty());
    EXPECT_EQ(fake.port.sent.back().time - start, run.firstSend);
    EXPECT_TRUE(unlocked());
  }
}

TEST_F(SetAllTest, AFieldWithNoValidValueRefusesTheWholeSetBeforeAnythingMoves) {
  table.messageFields[0].typeText(u"火");
  table.windowCoefficient.typeKey(KeyBackspace);  // marked and empty: no value to write
  fake.boxes.expect(u"“窗口系数”中没有有效的数值，请修改后再设置！");
  press(table.setAllButton);
  fake.clock.advance(2000);
  EXPECT_TRUE(fake.port.sent.empty());
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(wait.visible());
  EXPECT_EQ(table.messageFields[0].colour(), ChangedColour);
  EXPECT_EQ(table.windowCoefficient.colour(), ChangedColour);
}

// The module answers every write with an op-3 echo, which has an answer's envelope: no
// step of the set-all is skipped, every write reaches the module as a frame of its own,
// and no echo is decoded into the table (an echoed MsgSend write would clear its
// channel's enable box before the ChannelMask write).
struct EchoForm {
  const char* name;
  bool doubled;  // sent twice, back to back: one longer frame
  bool padded;   // padded to 150 bytes
};
void PrintTo(const EchoForm& e, std::ostream* os) { *os << e.name; }

struct AcknowledgingModuleTest : SetAllTest, ::testing::WithParamInterface<EchoForm> {};

TEST_P(AcknowledgingModuleTest, SkipsNoStepAndItsEchoesChangeNoField) {
  sim::FaultOptions faults;
  faults.ackWrites = true;
  faults.doubled = GetParam().doubled;
  faults.longReply = GetParam().padded;
  ModuleLine line(fake, faults);
  fillAndMarkAll();
  table.enabledBoxes[3].setValue(1);
  table.relayBoxes[3].setText(u"继电器2");
  press(table.setAllButton);
  fake.clock.advance(10'000);

  ASSERT_EQ(fake.port.sent.size(), 28u);
  EXPECT_EQ(sendTimes().back(), 500 + 12 * 300 + 12 * 200 + 200 + 250);
  EXPECT_EQ(line.frames, sentFrames());
  EXPECT_TRUE(unlocked());

  const sim::ModuleState& state = line.module.state();
  EXPECT_EQ(state.alarmCount, 4);
  EXPECT_EQ(state.alarmIntervalMinutes, 30);
  for (int i = 0; i < 12; ++i) {
    const Text message = u"报" + config::ChannelCode(i);
    const auto at = static_cast<std::size_t>(i);
    EXPECT_EQ(state.channels[at].message, message) << i;
    EXPECT_EQ(state.channels[at].enabled, i == 3) << i;
    EXPECT_EQ(state.channels[at].relay, i == 3 ? 2 : 0) << i;
    EXPECT_EQ(table.messageFields[i].text(), message) << i;
    EXPECT_EQ(table.enabledBoxes[i].value(), i == 3 ? 1 : 0) << i;
  }
  EXPECT_EQ(state.windowCoefficient, 26);
  EXPECT_EQ(table.alarmCount.text(), u"4");
  EXPECT_EQ(table.alarmInterval.text(), u"30");
  EXPECT_EQ(table.relayBoxes[3].text(), u"继电器2");
  for (const TextBox& threshold : table.thresholdFields) EXPECT_EQ(threshold.text(), u"1.5");
  EXPECT_EQ(table.windowCoefficient.text(), u"1.0");
}

INSTANTIATE_TEST_SUITE_P(Echoes, AcknowledgingModuleTest,
                         ::testing::Values(EchoForm{"AsSent", false, false},
                                           EchoForm{"Doubled", true, false},
                                           EchoForm{"PaddedTo150Bytes", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx::test
