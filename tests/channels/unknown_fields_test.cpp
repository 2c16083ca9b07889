// The question before a set-all writes fields nobody knows: which groups ask and what
// they name, No sending and changing nothing, Yes going on as before, and a table a
// complete query-all filled never asking.
#include <gtest/gtest.h>

#include <functional>

#include "tests/channels/exchange_bench.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

struct UnknownFieldsCase {
  const char* name;
  std::function<void(channels::ChannelTable&)> edit;
  const char16_t* unknown;  // what the question names; nullptr: no question
};

void tick(CheckBox& box) {
  box.mouseDown();
  box.setValue(1);
}

const UnknownFieldsCase Cases[] = {
    {"CountAlone", [](channels::ChannelTable& t) { t.alarmCount.typeText(u"7"); }, u"报警时间间隔 (5 min)"},
    {"OneThreshold",
     [](channels::ChannelTable& t) { t.thresholdFields[0].typeText(u"4.5"); },
     u"DI1 报警电平 (高)、DI2 报警电平 (高)、DI3 报警电平 (高)、DI4 报警电平 (高)、AI2高 报警电平 (0.0 V)、"
     u"AI3高 报警电平 (0.0 V)、AI4高 报警电平 (0.0 V)、AI1低 报警电平 (0.0 V)、AI2低 报警电平 (0.0 V)、"
     u"AI3低 报警电平 (0.0 V)、AI4低 报警电平 (0.0 V)"},
    {"OneEnableBox",
     [](channels::ChannelTable& t) { tick(t.enabledBoxes[2]); },
     u"DI1 通道有效 (未选中)、DI2 通道有效 (未选中)、DI4 通道有效 (未选中)、AI1高 通道有效 (未选中)、"
     u"AI2高 通道有效 (未选中)、AI3高 通道有效 (未选中)、AI4高 通道有效 (未选中)、AI1低 通道有效 (未选中)、"
     u"AI2低 通道有效 (未选中)、AI3低 通道有效 (未选中)、AI4低 通道有效 (未选中)"},
    {"OneEnableBoxTheOthersRead",
     [](channels::ChannelTable& t) {
       for (int i = 1; i < config::ChannelCount; ++i) t.marks.learn({config::Field::Enabled, i});
       tick(t.enabledBoxes[0]);
     },
     nullptr},
    {"OneNumberBox",
     [](channels::ChannelTable& t) { tick(t.number3Boxes[1]); },
     u"DI2 报警继电器 (无)、DI2 号码5 (未选中)、DI2 号码4 (未选中)、DI2 号码2 (未选中)、DI2 号码1 (未选中)"},
    {"AMessage", [](channels::ChannelTable& t) { t.messageFields[2].typeText(u"m3"); }, nullptr},
    // An emptied field is asked about too, whoever emptied it.
    {"AMessageEmptied",
     [](channels::ChannelTable& t) {
       t.messageFields[2].typeText(u"m");
       t.messageFields[2].setText({});
     },
     u"DI3 报警信息 (“”)"},
    {"AThresholdEmptied",
     [](channels::ChannelTable& t) {
       for (int i = config::DigitalInputCount; i < config::ChannelCount; ++i)
         t.marks.learn({config::Field::Threshold, i});
       for (int i = 0; i < config::DigitalInputCount; ++i) t.marks.learn({config::Field::Level, i});
       for (TextBox& threshold : t.thresholdFields) threshold.setText(u"1.0");
       t.thresholdFields[3].typeKey(KeyBackspace);
       t.thresholdFields[3].typeKey(KeyBackspace);
       t.thresholdFields[3].typeKey(KeyBackspace);
     },
     u"AI4高 报警电平 (0.0 V)"},
};

struct UnknownFieldsTest : ExchangeBench, ::testing::TestWithParam<UnknownFieldsCase> {
  UnknownFieldsTest() { table.markAll(false); }

  std::vector<Text> marks() { return table.markedFieldNames(); }
};

// Expected: No sends nothing and keeps every mark and the window free; Yes then writes
// as a set-all does and clears the marks.
TEST_P(UnknownFieldsTest, TheQuestionNamesTheUnknownFieldsOfTheGroupsToWrite) {
  GetParam().edit(table);
  const std::vector<Text> marked = marks();
  ASSERT_FALSE(marked.empty());
  if (GetParam().unknown) {
    Text question = u"以下字段未从模块读取或为空，将按括号中的值写入模块：";
    question += GetParam().unknown;
    question += u" 是否继续？";
    fake.boxes.expect(question, IdNo);
    press(table.setAllButton);
    fake.clock.advance(20000);
    EXPECT_TRUE(fake.port.sent.empty());
    EXPECT_EQ(marks(), marked);
    EXPECT_TRUE(unlocked());
    EXPECT_FALSE(wait.visible());
    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    EXPECT_EQ(fake.boxes.shown[0].flags, MbYesNo | MbExclamation);
    fake.boxes.expect(question, IdYes);
  }
  press(table.setAllButton);
  fake.clock.advance(20000);
  EXPECT_FALSE(fake.port.sent.empty());
  EXPECT_TRUE(marks().empty());
}

INSTANTIATE_TEST_SUITE_P(Groups, UnknownFieldsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<UnknownFieldsCase>& info) { return info.param.name; });

struct FilledTableTest : ExchangeBench, ::testing::Test {
  ModuleLine line{fake, {}, readableState()};
};

// Expected: every field is known after a complete query-all, so any edit writes without
// a question; a query-all starts the knowledge afresh.
TEST_F(FilledTableTest, AfterACompleteQueryAllNoEditAsks) {
  press(table.queryAllButton);
  fake.clock.advance(20000);
  ASSERT_TRUE(unlocked());
  for (TextBox* field : {&table.alarmCount, &table.thresholdFields[1]}) field->setText({});
  table.alarmCount.typeText(u"7");
  table.thresholdFields[1].typeText(u"4.5");
  tick(table.enabledBoxes[2]);
  tick(table.number1Boxes[0]);
  press(table.setAllButton);
  fake.clock.advance(20000);
  EXPECT_EQ(line.module.state().alarmCount, 7);
  EXPECT_TRUE(fake.boxes.shown.empty());
}

}  // namespace
}  // namespace rx::test
