// "设  置" on the line: the count and interval write with the click when marked, then one
// step of 27 a tick, each sending its group when marked and waiting its send delay (300
// ms after a message, 250 after the enable boxes, 200 after the others, 5 after a step
// that sent nothing); the first step comes 500 ms after the first run's click, then
// after what the last run left.
#include <gtest/gtest.h>

#include "channels/channel_table.h"
#include "tests/wire/wire_bench.h"

namespace rx::test::wire {
namespace {

struct SetAllBench : WireBench {
  SetAllBench() { connect(); }

  channels::ChannelTable& table = tool.channels;

  void setAll() { press(table.setAllButton); }

  // The operator touches every field of the table: a value typed, chosen or ticked,
  // every other check box pressed without a change.
  void markEveryField() {
    table.alarmCount.typeText(u"4");
    table.alarmInterval.typeText(u"30");
    table.windowCoefficient.typeText(u"1.5");
    const Text codes = u"123456789ABC";
    for (std::size_t i = 0; i < 12; ++i) table.messageFields[i].typeText(Text(1, codes[i]));
    const Text thresholds[8] = {u"0.1", u"0.2", u"0.3", u"0.4", u"0.5", u"0.6", u"0.7", u"0.8"};
    for (std::size_t k = 0; k < 8; ++k) table.thresholdFields[k].typeText(thresholds[k]);
    for (std::size_t k = 0; k < 4; ++k) table.levelBoxes[k].choose(k % 2);  // 高, 低, 高, 低
    for (int i = 0; i < 12; ++i) {
      table.relayBoxes[static_cast<std::size_t>(i)].choose(static_cast<std::size_t>(i % 4));
      const channels::AlarmChannel row = table.channel(i);
      for (int k = 0; k < 5; ++k) {
        CheckBox& number = *row.numberBoxes[static_cast<std::size_t>(k)];
        if (k == i % 5)
          number.clickWithMouse();
        else
          number.pressMouse();
      }
      if (i == 0 || i == 2 || i == 9)
        row.enabledBox.clickWithMouse();
      else
        row.enabledBox.pressMouse();
    }
  }
};

// Count 4 and interval 30 as "4" "1E"; each message its code as one character; channel i
// on relay i % 4 (relay 3 is 0x80) with number i % 5 + 1; levels 0x05 and thresholds 0.1
// to 0.8 V in tenths; channels 0, 2 and 9 enabled, the low byte first; 1.5 V as 38.
TEST(WireSetAll, EveryFieldMarkedSendsAll28WritesOnTheSchedule) {
  SetAllBench bench;
  bench.markEveryField();
  bench.setAll();
  bench.runTo(20'000);
  const Table expected{
      {0, "1F 2F 3F 4F 5F 6F 7F 8F 03 01 34 31 45"},
      {500, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 31 01 00 31"},
      {800, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 32 01 00 32"},
      {1100, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 33 01 00 33"},
      {1400, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 34 01 00 34"},
      {1700, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 35 01 00 35"},
      {2000, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 36 01 00 36"},
      {2300, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 37 01 00 37"},
      {2600, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 38 01 00 38"},
      {2900, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 39 01 00 39"},
      {3200, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 41 01 00 41"},
      {3500, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 42 01 00 42"},
      {3800, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 43 01 00 43"},
      {4100, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 31 30 31"},
      {4300, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 32 32 32"},
      {4500, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 33 34 34"},
      {4700, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 34 38 38"},
      {4900, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 35 31 30"},
      {5100, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 36 32 31"},
      {5300, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 37 34 32"},
      {5500, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 38 38 34"},
      {5700, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 39 30 38"},
      {5900, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 41 33 30"},
      {6100, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 42 34 31"},
      {6300, "1F 2F 3F 4F 5F 6F 7F 8F 05 01 43 38 32"},
      {6500, "1F 2F 3F 4F 5F 6F 7F 8F 06 01 30 35 30 31 30 32 30 33 30 34 30 35 30 36 30 37 30 38"},
      {6700, "1F 2F 3F 4F 5F 6F 7F 8F 07 01 30 35 30 32"},
      {6950, "1F 2F 3F 4F 5F 6F 7F 8F 0A 01 26"},
      {7150, GivenBack},
  };
  EXPECT_TRUE(sameTable(expected, bench.wire()));
  EXPECT_TRUE(bench.fake.boxes.shown.empty());
}

// Nothing marked: 27 steps of 5 ms from 500 ms, and the end step 5 ms after the last.
// One message marked: its step (the sixth) at 500 + 5 × 5, 300 ms to the next, the 21
// steps left 5 ms each.
TEST(WireSetAll, NothingOrOneGroupMarked) {
  struct Case {
    const char* name;
    bool markSixthMessage;
    Table wire;
  };
  // With nothing marked the click says so and offers to write everything; No leaves the
  // line and the window alone.
  const Case cases[] = {
      {"nothing marked", false, {}},
      {"only the message of channel 5", true, {{525, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 36 01 70 6B"}, {930, GivenBack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetAllBench bench;
    if (c.markSixthMessage)
      bench.table.messageFields[5].typeText(u"火");
    else
      bench.fake.boxes.expect(u"没有更改需要写入模块。是否将显示的全部参数写入模块？", IdNo);
    bench.setAll();
    bench.runTo(20'000);
    EXPECT_TRUE(sameTable(c.wire, bench.wire()));
    EXPECT_EQ(bench.fake.boxes.shown.size(), c.markSixthMessage ? 0u : 1u);
  }
}

// One window, four runs: a run waits before its first step for what the one before
// left, 200 ms after a window coefficient write and 5 ms after a skipped one.
TEST(WireSetAll, EachRunsFirstStepWaitsWhatTheRunBeforeLeft) {
  struct Run {
    const char* name;
    const char16_t* count;  // typed into the count field with interval 5, or nothing
    const char16_t* coefficient;
    const char16_t* firstMessage;  // typed on to what the field holds
    Table wire;
  };
  const Run runs[] = {
      {"the first run: 500 ms",
       nullptr,
       u"1",
       nullptr,
       {{630, "1F 2F 3F 4F 5F 6F 7F 8F 0A 01 1A"}, {830, GivenBack}}},
      {"after a coefficient write: 200 ms",
       nullptr,
       nullptr,
       u"火",
       {{200, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 31 01 70 6B"}, {630, GivenBack}}},
      {"after a skipped coefficient: 5 ms",
       nullptr,
       nullptr,
       u"水",
       {{5, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 31 02 70 6B 6C 34"}, {435, GivenBack}}},
      // The click's count write stretches a shorter wait to 200 ms, so that the module
      // does not take the next write for part of it; by the run's pacing alone the
      // first step would come 5 ms after the click.
      {"a count write after a skipped coefficient: 200 ms",
       u"2",
       nullptr,
       u"土",
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 03 01 32 30 35"},
        {200, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 31 03 70 6B 6C 34 57 1F"},
        {630, GivenBack}}},
  };
  SetAllBench bench;
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    if (run.count) {
      bench.table.alarmCount.typeText(run.count);
      bench.table.alarmInterval.typeText(u"5");
    }
    if (run.coefficient) bench.table.windowCoefficient.typeText(run.coefficient);
    if (run.firstMessage) bench.table.messageFields[0].typeText(run.firstMessage);
    bench.setAll();
    bench.runTo(5000);
    EXPECT_TRUE(sameTable(run.wire, bench.wire()));
  }
  EXPECT_TRUE(bench.fake.boxes.shown.empty());
}

// The line goes between the second and the third message: what went out stays the
// table, the window comes back at once and nothing follows.
TEST(WireSetAll, ALineLossStopsTheWritesWhereItComes) {
  SetAllBench bench;
  bench.table.alarmCount.typeText(u"7");
  bench.table.alarmInterval.typeText(u"5");
  bench.table.messageFields[0].typeText(u"a");
  bench.table.messageFields[1].typeText(u"b");
  bench.table.messageFields[2].typeText(u"c");
  bench.setAll();
  bench.runTo(900);
  // DI2's write was on the line when it failed: nobody knows that it arrived, so it is
  // named with the writes that never went.
  bench.fake.boxes.expect(u"与串口的连接已断开，请点“设置串口”重新连接！\n以下更改未写入模块：DI2 报警信息、DI3 报警信息");
  bench.fake.port.fail(Text{});
  bench.runTo(20'000);
  const Table expected{
      {0, "1F 2F 3F 4F 5F 6F 7F 8F 03 01 37 30 35"},
      {500, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 31 01 00 61"},
      {800, "1F 2F 3F 4F 5F 6F 7F 8F 04 01 32 01 00 62"},
      {900, GivenBack},
  };
  EXPECT_TRUE(sameTable(expected, bench.wire()));
}

}  // namespace
}  // namespace rx::test::wire
