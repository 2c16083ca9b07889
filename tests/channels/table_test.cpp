// The table's rows, controls, start values and markAll.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/channels/channel_bench.h"

namespace rx::test {
namespace {

using config::ChannelKind;

// Checks a newly built table against literals written out here, then marks it and listens to what
// changes. Controls are reached two ways, through table.channel(i) and through the table's own
// arrays, and addresses are compared to show that both lead to the same objects. ChannelBench
// supplies the table and helpers such as textFields and allColoured. GoogleTest builds a new
// fixture for each test, so nothing one test marks or types reaches the next.
struct TableTest : ChannelBench, ::testing::Test {};

TEST_F(TableTest, EachRowHasItsCodeCaptionKindControlsAndScreenRow) {
  struct Row {
    const char* code;
    const char16_t* caption;
    ChannelKind kind;
    int threshold;  // thresholdFields index; -1: levelBoxes(index)
    int screenRow;
  };
  // Rows 0 to 3 are the digital inputs, 4 to 7 the analog high rows and 8 to 11 the low rows, so a
  // threshold field's index is its row less 4: AI2低 is row 9 and field 5. Screen rows count from 1
  // and interleave high and low, so they don't follow the array: AI2高 is row 5 but screen row 7.
  const Row rows[12] = {
      {"1", u"DI1", ChannelKind::DigitalInput, -1, 1},
      {"2", u"DI2", ChannelKind::DigitalInput, -1, 2},
      {"3", u"DI3", ChannelKind::DigitalInput, -1, 3},
      {"4", u"DI4", ChannelKind::DigitalInput, -1, 4},
      {"5", u"AI1高", ChannelKind::AnalogHigh, 0, 5},
      {"6", u"AI2高", ChannelKind::AnalogHigh, 1, 7},
      {"7", u"AI3高", ChannelKind::AnalogHigh, 2, 9},
      {"8", u"AI4高", ChannelKind::AnalogHigh, 3, 11},
      {"9", u"AI1低", ChannelKind::AnalogLow, 4, 6},
      {"A", u"AI2低", ChannelKind::AnalogLow, 5, 8},
      {"B", u"AI3低", ChannelKind::AnalogLow, 6, 10},
      {"C", u"AI4低", ChannelKind::AnalogLow, 7, 12},
  };
  for (int i = 0; i < 12; ++i) {
    const Row& row = rows[i];
    const channels::AlarmChannel ch = table.channel(i);
    SCOPED_TRACE(utf8(row.caption));
    EXPECT_EQ(ch.index, i);
    EXPECT_EQ(ch.code, asciiText(row.code));
    EXPECT_EQ(config::ChannelCode(i), asciiText(row.code));
    // The way back from a received byte to its row: 'A' (0x41) gives 9. The result is an optional,
    // and an empty one equals no int, so a code that isn't recognised fails here.
    EXPECT_EQ(config::channelOfCode(static_cast<std::uint8_t>(row.code[0])), i);
    EXPECT_EQ(Text(ch.caption), row.caption);
    EXPECT_EQ(table.enabledBoxes[i].caption(), row.caption);
    EXPECT_EQ(ch.kind, row.kind);
    EXPECT_EQ(config::ChannelRows[i].screenRow, row.screenRow);
    // Addresses are compared, not values: a copy of the box would look the same, but a change made
    // through the row would not reach the table.
    EXPECT_EQ(&ch.enabledBox, &table.enabledBoxes[i]);
    // A row has either a level box or a threshold field, and the pointer to the other is null.
    // Code that walks the rows has to test the pointer before using it.
    if (row.threshold < 0) {
      EXPECT_EQ(ch.levelBox, &table.levelBoxes[i]);
      EXPECT_EQ(ch.thresholdField, nullptr);
    } else {
      EXPECT_EQ(ch.levelBox, nullptr);
      EXPECT_EQ(ch.thresholdField, &table.thresholdFields[row.threshold]);
    }
    EXPECT_EQ(&ch.relayBox, &table.relayBoxes[i]);
    EXPECT_EQ(&ch.messageField, &table.messageFields[i]);
    // The table keeps the number boxes by column, one array for each number. channel(i) gathers
    // them into a row, number 1 at position 0.
    const CheckBox* numbers[] = {&table.number1Boxes[i], &table.number2Boxes[i], &table.number3Boxes[i],
                                 &table.number4Boxes[i], &table.number5Boxes[i]};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(ch.numberBoxes[k], numbers[k]) << "number " << k + 1;
      EXPECT_EQ(ch.numberBoxes[k]->caption(), u"号码" + asciiText(std::to_string(k + 1)));
    }
  }
  // The screen shows each analog input's high row directly above its low row.
  EXPECT_EQ(config::screenOrder(), (std::array<int, 12>{0, 1, 2, 3, 4, 8, 5, 9, 6, 10, 7, 11}));
}

TEST_F(TableTest, OnlyTheTwelveCodesNameAChannel) {
  // Several of these bytes border the valid ranges: 0x30 lies just below '1', 0x3A just above '9',
  // 0x40 just below 'A' and 0x44 just above 'C'. 0x61 and 0x63 are the lower-case a and c, so case
  // counts.
  for (int code : {0x00, 0x30, 0x3A, 0x40, 0x44, 0x61, 0x63, 0xFF})
    EXPECT_EQ(config::channelOfCode(static_cast<std::uint8_t>(code)), std::nullopt) << code;
}

TEST_F(TableTest, StartValues) {
  for (int i = 0; i < 12; ++i) {
    const channels::AlarmChannel ch = table.channel(i);
    EXPECT_EQ(ch.enabledBox.value(), 0);
    for (CheckBox* number : ch.numberBoxes) EXPECT_EQ(number->value(), 0);
    EXPECT_EQ(ch.relayBox.text(), u"无");
    // The order of the items carries meaning: an item's position is the relay number, with 0 for
    // none.
    EXPECT_EQ(ch.relayBox.items(), (std::vector<Text>{u"无", u"继电器1", u"继电器2", u"继电器3"}));
    if (ch.levelBox) {
      EXPECT_EQ(ch.levelBox->text(), u"高");
      EXPECT_EQ(ch.levelBox->items(), (std::vector<Text>{u"高", u"低"}));
    }
    if (ch.thresholdField) {
      EXPECT_EQ(ch.thresholdField->text(), u"");
    }
    EXPECT_EQ(ch.messageField.text(), u"");
  }
  for (TextBox* field : {&table.alarmCount, &table.alarmInterval, &table.windowCoefficient})
    EXPECT_EQ(field->text(), u"");
  for (TextBox* field : textFields()) EXPECT_TRUE(field->centred()) << utf8(table.fieldName(*field));
  EXPECT_TRUE(allColoured(DefaultTextColour));
}

TEST_F(TableTest, FrameCaptionsAndButtonsAndTheFrameLiesInTheTabControl) {
  EXPECT_EQ(table.channelFrame.caption(), u"报警通道信息");
  EXPECT_EQ(table.queryAllButton.caption(), u"查  询");
  EXPECT_EQ(table.setAllButton.caption(), u"设  置");
  EXPECT_EQ(table.setAllButton.toolTip(), u"重新设置所有参数！");
  std::vector<Text> headings;
  for (const Label& heading : table.headings) headings.push_back(heading.caption());
  EXPECT_EQ(headings,
            (std::vector<Text>{u"通道有效", u"报警电平", u"报警继电器", u"报警号码", u"报警信息"}));
  for (const Label& unit : table.thresholdUnits) EXPECT_EQ(unit.caption(), u"V");
  EXPECT_EQ(table.countLabel.caption(), u"报警次数");
  EXPECT_EQ(table.intervalLabel.caption(), u"报警时间间隔");
  EXPECT_EQ(table.minutesUnit.caption(), u"min");
  EXPECT_EQ(table.coefficientLabel.caption(), u"窗口系数");
  EXPECT_EQ(table.voltsUnit.caption(), u"V");

  // While a request holds the tab control nothing in the table reaches the logic.
  windows.main.tabs.setEnabled(false);
  // Each of these would leave a trace if it got through: the box at 1, the relay at its last item,
  // the count at "3". The colours are checked as well, because an operator's edit marks its field.
  table.enabledBoxes[0].clickWithMouse();
  table.relayBoxes[0].choose(3);
  table.alarmCount.typeKey('3');
  EXPECT_EQ(table.enabledBoxes[0].value(), 0);
  EXPECT_EQ(table.relayBoxes[0].text(), u"无");
  EXPECT_EQ(table.alarmCount.text(), u"");
  EXPECT_TRUE(allColoured(DefaultTextColour));
}

TEST_F(TableTest, MarkAllTouchesExactlyTheMarkedControlsInItsOrder) {
  // Pairs stand in the order markAll has to follow: thresholds, messages, the three single fields,
  // the check boxes column by column with number 5 before number 1, levels, relays. That makes 8 +
  // 12 + 3 + 72 + 4 + 12 = 111 entries.
  std::vector<std::pair<Control*, std::string>> all;
  for (int k = 0; k < 8; ++k) all.emplace_back(&table.thresholdFields[k], "threshold " + std::to_string(k));
  for (int i = 0; i < 12; ++i) all.emplace_back(&table.messageFields[i], "message " + std::to_string(i));
  all.emplace_back(&table.alarmCount, "count");
  all.emplace_back(&table.alarmInterval, "interval");
  all.emplace_back(&table.windowCoefficient, "coefficient");
  const std::pair<std::array<CheckBox, 12>*, const char*> checks[] = {
      {&table.enabledBoxes, "enabled"}, {&table.number5Boxes, "number 5"}, {&table.number4Boxes, "number 4"},
      {&table.number3Boxes, "number 3"}, {&table.number2Boxes, "number 2"}, {&table.number1Boxes, "number 1"}};
  for (const auto& [column, name] : checks)
    for (int i = 0; i < 12; ++i)
      all.emplace_back(&(*column)[i], name + ("(" + std::to_string(i) + ")"));
  for (int k = 0; k < 4; ++k)
    all.emplace_back(&table.levelBoxes[k], "level(" + std::to_string(k) + ")");
  for (int i = 0; i < 12; ++i)
    all.emplace_back(&table.relayBoxes[i], "relay(" + std::to_string(i) + ")");
  // The names are copied before the frame's remaining controls join the list. Those get a handler
  // below but no entry here, so a change to one of them turns up as a surplus name.
  std::vector<std::string> expected;
  for (const auto& [control, name] : all) expected.push_back(name);

  // The other controls of the frame would show any change of theirs too.
  for (Label& label : table.headings) all.emplace_back(&label, "heading");
  for (Label& label : table.thresholdUnits) all.emplace_back(&label, "V");
  for (Control* other : std::initializer_list<Control*>{
           &table.channelFrame, &table.countLabel, &table.intervalLabel, &table.minutesUnit,
           &table.coefficientLabel, &table.voltsUnit, &table.queryAllButton, &table.setAllButton})
    all.emplace_back(other, "other");
  std::vector<std::string> touched;
  // Each handler owns a copy of its name but shares the one log by reference, so the log keeps the
  // order in which the signals fire.
  for (const auto& [control, name] : all)
    control->viewChanged.connect([&touched, n = name] { touched.push_back(n); });

  table.markAll(true);
  // Comparing the whole log catches a control that is left out, changed twice or changed out of
  // turn.
  EXPECT_EQ(touched, expected);
  EXPECT_TRUE(allMarked(true));

  // Without this the second pass would be appended to the first and could not equal the expected
  // list.
  touched.clear();
  table.markAll(false);
  EXPECT_EQ(touched, expected);
  EXPECT_TRUE(allMarked(false));
  // Values stay as they were.
  EXPECT_EQ(table.levelBoxes[0].text(), u"高");
  EXPECT_EQ(table.windowCoefficient.text(), u"");
}

TEST_F(TableTest, TextFieldsAreNamedByRowAndColumn) {
  EXPECT_EQ(table.fieldName(table.thresholdFields[0]), u"AI1高 报警电平");
  // Threshold field 7 takes its name from row 11, four further on, while a message field's index
  // is the row itself. Fields outside the rows are named by their label alone.
  EXPECT_EQ(table.fieldName(table.thresholdFields[7]), u"AI4低 报警电平");
  EXPECT_EQ(table.fieldName(table.messageFields[0]), u"DI1 报警信息");
  EXPECT_EQ(table.fieldName(table.messageFields[9]), u"AI2低 报警信息");
  EXPECT_EQ(table.fieldName(table.alarmCount), u"报警次数");
  EXPECT_EQ(table.fieldName(table.alarmInterval), u"报警时间间隔");
  EXPECT_EQ(table.fieldName(table.windowCoefficient), u"窗口系数");
  EXPECT_EQ(config::rowFieldName(0, u"号码3"), u"DI1 号码3");
}

}  // namespace
}  // namespace rx::test
