// Change marking and row editing: what the operator touches turns red, nothing else
// changes a colour; the packed values follow the boxes.
#include <gtest/gtest.h>

#include "tests/channels/channel_bench.h"

namespace rx::test {
namespace {

struct MarkingTest : ChannelBench, ::testing::Test {
  MarkingTest() { table.ChgColor(UnchangedColour); }

  std::vector<CheckBox*> markOnPressBoxes(int i) {
    return {&table.enabledBoxes[i],  &table.number5Boxes[i], &table.number4Boxes[i],
            &table.number3Boxes[i], &table.number2Boxes[i], &table.number1Boxes[i]};
  }
};

struct FieldKeys {
  int field;
  int accepted;
  int refused;  // 0: the field lets every key through
  const char16_t* message;
};

const FieldKeys TextFields[] = {
    {7, '5', 'a', u"请输入数字或“.”！"},
    {14, '.', ' ', u"请输入数字或“.”！"},
    {15, 'a', 0, nullptr},
    {26, 0x4E2D, 0, nullptr},
    {27, '3', '.', u"请输入1~15！"},
    {28, '9', 'x', u"请输入1~255数据”！"},
    {30, '1', KeyEnter, u"请输入数字符！"},
};

TEST_F(MarkingTest, EveryKeyInATextFieldMarksItWhetherTheRuleTakesItOrNot) {
  for (const FieldKeys& c : TextFields) {
    TextBox& field = table.Text(c.field);
    SCOPED_TRACE("Text" + std::to_string(c.field));
    field.typeKey(c.accepted);
    EXPECT_EQ(field.text(), Text(1, static_cast<char16_t>(c.accepted)));
    EXPECT_EQ(field.colour(), ChangedColour);

    field.setColour(UnchangedColour);
    field.typeKey(KeyBackspace);
    EXPECT_EQ(field.text(), u"");
    EXPECT_EQ(field.colour(), ChangedColour);

    if (c.refused == 0) continue;
    field.setColour(UnchangedColour);
    fake.boxes.expect(c.message);
    EXPECT_EQ(field.typeKey(c.refused), 0);
    EXPECT_EQ(field.text(), u"");
    EXPECT_EQ(field.colour(), ChangedColour);
  }
  // Each key marks only its own field.
  EXPECT_EQ(table.Text(8).colour(), UnchangedColour);
  EXPECT_EQ(table.enabledBoxes[0].colour(), UnchangedColour);
}

TEST_F(MarkingTest, AMousePressMarksTheBoxEvenWhenTheValueStaysTheSame) {
  for (int i : {0, 7, 11}) {
    for (CheckBox* box : markOnPressBoxes(i)) {
      box->pressMouse();  // released outside the box
      EXPECT_EQ(box->value(), 0);
      EXPECT_EQ(box->colour(), ChangedColour);
    }
  }
  EXPECT_EQ(table.enabledBoxes[1].colour(), UnchangedColour);
  EXPECT_EQ(table.number5Boxes[0].colour(), ChangedColour);
}

TEST_F(MarkingTest, AClickMarksAndTogglesAndTheSpaceBarTogglesWithoutMarking) {
  for (CheckBox* box : markOnPressBoxes(3)) {
    box->pressSpace();
    EXPECT_EQ(box->value(), 1);
    EXPECT_EQ(box->colour(), UnchangedColour);
    box->clickWithMouse();
    EXPECT_EQ(box->value(), 0);
    EXPECT_EQ(box->colour(), ChangedColour);
  }
}

TEST_F(MarkingTest, AListChoiceMarksTheBoxAndTypingIntoItDoesNothing) {
  table.relayBoxes[5].choose(0);  // the entry it already shows: still a choice
  EXPECT_EQ(table.relayBoxes[5].colour(), ChangedColour);
  table.Combo1[2].choose(1);
  EXPECT_EQ(table.Combo1[2].text(), u"低");
  EXPECT_EQ(table.Combo1[2].colour(), ChangedColour);

  for (ComboBox* box : {&table.Combo1[0], &table.relayBoxes[0]}) {
    for (int key : {int{'a'}, int{'1'}, KeyBackspace, 0x7EE7}) EXPECT_EQ(box->typeKey(key), 0);
    EXPECT_EQ(box->colour(), UnchangedColour);
  }
  EXPECT_EQ(table.Combo1[0].text(), u"高");
  EXPECT_EQ(table.relayBoxes[0].text(), u"无");
}

TEST_F(MarkingTest, TheProgramsWritesNeverChangeAColour) {
  for (Colour colour : {UnchangedColour, ChangedColour}) {
    table.ChgColor(static_cast<std::int16_t>(colour));
    for (int i = 0; i < 12; ++i) {
      table.enabledBoxes[i].setValue(1);
      table.relayBoxes[i].setText(u"继电器2");
      for (CheckBox* number : table.channel(i).Numbers) number->setValue(1);
      table.Message[i].setText(u"报警");
    }
    for (ComboBox& level : table.Combo1) level.setText(u"低");
    for (TextBox& threshold : table.Threshold) threshold.setText(u"1.3");
    table.alarmCount.setText(u"3");
    table.alarmInterval.setText(u"255");
    table.windowCoefficient.setText(u"2.0");
    // A rule's own correction is a program write too.
    fake.boxes.expect(u"输入数据超出范围！");
    table.Text(9).setText(u"10.0");
    EXPECT_EQ(table.Text(9).text(), u"");
    EXPECT_TRUE(allColoured(colour));

    // Back to the query's reset values.
    for (int i = 0; i < 12; ++i) {
      table.enabledBoxes[i].setValue(0);
      table.relayBoxes[i].setText(u"无");
      for (CheckBox* number : table.channel(i).Numbers) number->setValue(0);
    }
    for (int n = 7; n <= 30; ++n)
      if (n != 29) table.Text(n).setText(u"");
    for (ComboBox& level : table.Combo1) level.setText(u"高");
    EXPECT_TRUE(allColoured(colour));
  }
}

TEST_F(MarkingTest, EnableBitsFollowEveryValueChangeOfAnEnableBoxByAnyone) {
  table.enabledBoxes[0].pressSpace();
  EXPECT_EQ(table.EnableBits, 0x001);
  table.enabledBoxes[1].clickWithMouse();
  EXPECT_EQ(table.EnableBits, 0x003);
  table.enabledBoxes[8].setValue(1);  // a reply
  EXPECT_EQ(table.EnableBits, 0x103);
  table.enabledBoxes[11].setValue(1);
  table.enabledBoxes[0].setValue(0);
  EXPECT_EQ(table.EnableBits, 0x902);
  table.enabledBoxes[3].pressMouse();  // no value change
  EXPECT_EQ(table.EnableBits, 0x902);
  // Space-bar toggles marked nothing: only the two mouse presses did.
  EXPECT_EQ(table.enabledBoxes[0].colour(), UnchangedColour);
  EXPECT_EQ(table.enabledBoxes[1].colour(), ChangedColour);
}

TEST_F(MarkingTest, LevelAndRelayBitsFollowTheProgramsWritesAndWaitForThePackerAfterAChoice) {
  table.Combo1[1].setText(u"低");
  EXPECT_EQ(table.LevelBits, 0x0D);
  table.Combo1[3].setText(u"?");  // any text but 高 clears the bit
  EXPECT_EQ(table.LevelBits, 0x05);
  table.relayBoxes[2].setText(u"继电器1");
  EXPECT_EQ(table.RelayBits[2], 0x20);

  // The operator's choice changes the text without a change event; the set-all's
  // packers pick it up.
  table.Combo1[0].choose(1);
  table.relayBoxes[4].choose(3);
  EXPECT_EQ(table.LevelBits, 0x05);
  EXPECT_EQ(table.RelayBits[4], 0x00);
  table.PackLevelBits();
  table.PackRelayBits();
  EXPECT_EQ(table.LevelBits, 0x04);
  EXPECT_EQ(table.RelayBits[4], 0x80);

  // Number boxes are packed only by PackNumberBits.
  table.number3Boxes[6].clickWithMouse();
  EXPECT_EQ(table.NumberBits[6], 0);
  table.PackNumberBits();
  EXPECT_EQ(table.NumberBits[6], 0x04);
}

TEST_F(MarkingTest, NothingTiesTheControlsOfARowTogether) {
  table.enabledBoxes[5].clickWithMouse();
  table.relayBoxes[5].setText(u"继电器1");
  table.number5Boxes[5].setValue(1);
  table.Text(8).setText(u"2.5");
  table.Message[5].setText(u"高温");
  table.ChgColor(UnchangedColour);

  table.enabledBoxes[5].clickWithMouse();  // unchecked again
  EXPECT_EQ(table.relayBoxes[5].text(), u"继电器1");
  EXPECT_EQ(table.number5Boxes[5].value(), 1);
  EXPECT_EQ(table.Text(8).text(), u"2.5");
  EXPECT_EQ(table.Message[5].text(), u"高温");
  for (Control* c : std::initializer_list<Control*>{&table.relayBoxes[5], &table.number5Boxes[5],
                                                    &table.Text(8), &table.Message[5]})
    EXPECT_TRUE(c->usable());
  // And they are still edited and marked as before.
  table.number4Boxes[5].clickWithMouse();
  table.relayBoxes[5].choose(2);
  EXPECT_EQ(table.number4Boxes[5].colour(), ChangedColour);
  EXPECT_EQ(table.relayBoxes[5].colour(), ChangedColour);
}

}  // namespace
}  // namespace rx::test
