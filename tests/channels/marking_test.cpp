// Change marking and row editing: what the operator touches turns red, nothing else
// changes a colour; the packed values follow the boxes.
#include <gtest/gtest.h>

#include "tests/channels/channel_bench.h"

namespace rx::test {
namespace {

struct MarkingTest : ChannelBench, ::testing::Test {
  MarkingTest() { table.markAll(false); }

  std::vector<CheckBox*> markOnPressBoxes(int i) {
    return {&table.enabledBoxes[i],  &table.number5Boxes[i], &table.number4Boxes[i],
            &table.number3Boxes[i], &table.number2Boxes[i], &table.number1Boxes[i]};
  }
};

struct FieldKeys {
  config::FieldId field;
  int accepted;
  int refused;  // 0: the field lets every key through
  const char16_t* message;
};

const FieldKeys TextFields[] = {
    {{config::Field::Threshold, 4}, '5', 'a', u"请输入数字或“.”！"},
    {{config::Field::Threshold, 11}, '.', ' ', u"请输入数字或“.”！"},
    {{config::Field::Message, 0}, 'a', 0, nullptr},
    {{config::Field::Message, 11}, 0x4E2D, 0, nullptr},
    {{config::Field::AlarmCount}, '3', '.', u"请输入1~15！"},
    {{config::Field::AlarmInterval}, '9', 'x', u"请输入1~255数据”！"},
    {{config::Field::WindowCoefficient}, '1', KeyEnter, u"请输入数字符！"},
};

TEST_F(MarkingTest, EveryKeyInATextFieldMarksItWhetherTheRuleTakesItOrNot) {
  for (const FieldKeys& c : TextFields) {
    TextBox& field = textField(c.field);
    SCOPED_TRACE(utf8(table.fieldName(c.field)));
    field.typeKey(c.accepted);
    EXPECT_EQ(field.text(), Text(1, static_cast<char16_t>(c.accepted)));
    EXPECT_EQ(field.colour(), ChangedColour);

    table.marks.setMarked(c.field, false);
    field.typeKey(KeyBackspace);
    EXPECT_EQ(field.text(), u"");
    EXPECT_EQ(field.colour(), ChangedColour);

    if (c.refused == 0) continue;
    table.marks.setMarked(c.field, false);
    fake.boxes.expect(c.message);
    EXPECT_EQ(field.typeKey(c.refused), 0);
    EXPECT_EQ(field.text(), u"");
    EXPECT_EQ(field.colour(), ChangedColour);
  }
  // Each key marks only its own field.
  EXPECT_EQ(table.thresholdFields[1].colour(), UnchangedColour);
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
  table.levelBoxes[2].choose(1);
  EXPECT_EQ(table.levelBoxes[2].text(), u"低");
  EXPECT_EQ(table.levelBoxes[2].colour(), ChangedColour);

  for (ComboBox* box : {&table.levelBoxes[0], &table.relayBoxes[0]}) {
    for (int key : {int{'a'}, int{'1'}, KeyBackspace, 0x7EE7}) EXPECT_EQ(box->typeKey(key), 0);
    EXPECT_EQ(box->colour(), UnchangedColour);
  }
  EXPECT_EQ(table.levelBoxes[0].text(), u"高");
  EXPECT_EQ(table.relayBoxes[0].text(), u"无");
}

TEST_F(MarkingTest, TheProgramsWritesNeverChangeAMark) {
  for (bool marked : {false, true}) {
    table.markAll(marked);
    for (int i = 0; i < 12; ++i) {
      table.enabledBoxes[i].setValue(1);
      table.relayBoxes[i].setText(u"继电器2");
      for (CheckBox* number : table.channel(i).numberBoxes) number->setValue(1);
      table.messageFields[i].setText(u"报警");
    }
    for (ComboBox& level : table.levelBoxes) level.setText(u"低");
    for (TextBox& threshold : table.thresholdFields) threshold.setText(u"1.3");
    table.alarmCount.setText(u"3");
    table.alarmInterval.setText(u"255");
    table.windowCoefficient.setText(u"2.0");
    // A rule's own correction is a program write too.
    fake.boxes.expect(u"输入数据超出范围！");
    table.thresholdFields[2].setText(u"10.0");
    EXPECT_EQ(table.thresholdFields[2].text(), u"");
    EXPECT_TRUE(allMarked(marked));

    // Back to the query's reset values.
    for (int i = 0; i < 12; ++i) {
      table.enabledBoxes[i].setValue(0);
      table.relayBoxes[i].setText(u"无");
      for (CheckBox* number : table.channel(i).numberBoxes) number->setValue(0);
    }
    for (TextBox* field : textFields()) field->setText(u"");
    for (ComboBox& level : table.levelBoxes) level.setText(u"高");
    EXPECT_TRUE(allMarked(marked));
  }
}

TEST_F(MarkingTest, EnableBitsFollowEveryValueChangeOfAnEnableBoxByAnyone) {
  table.enabledBoxes[0].pressSpace();
  EXPECT_EQ(table.enableBits, 0x001);
  table.enabledBoxes[1].clickWithMouse();
  EXPECT_EQ(table.enableBits, 0x003);
  table.enabledBoxes[8].setValue(1);  // a reply
  EXPECT_EQ(table.enableBits, 0x103);
  table.enabledBoxes[11].setValue(1);
  table.enabledBoxes[0].setValue(0);
  EXPECT_EQ(table.enableBits, 0x902);
  table.enabledBoxes[3].pressMouse();  // no value change
  EXPECT_EQ(table.enableBits, 0x902);
  // Space-bar toggles marked nothing: only the two mouse presses did.
  EXPECT_EQ(table.enabledBoxes[0].colour(), UnchangedColour);
  EXPECT_EQ(table.enabledBoxes[1].colour(), ChangedColour);
}

TEST_F(MarkingTest, LevelAndRelayBitsFollowTheProgramsWritesAndWaitForThePackerAfterAChoice) {
  table.levelBoxes[1].setText(u"低");
  EXPECT_EQ(table.levelBits, 0x0D);
  table.levelBoxes[3].setText(u"?");  // any text but 高 clears the bit
  EXPECT_EQ(table.levelBits, 0x05);
  table.relayBoxes[2].setText(u"继电器1");
  EXPECT_EQ(table.relayBits[2], 0x20);

  // The operator's choice changes the text without a change event; the set-all's
  // packers pick it up.
  table.levelBoxes[0].choose(1);
  table.relayBoxes[4].choose(3);
  EXPECT_EQ(table.levelBits, 0x05);
  EXPECT_EQ(table.relayBits[4], 0x00);
  table.packLevelBits();
  table.packRelayBits();
  EXPECT_EQ(table.levelBits, 0x04);
  EXPECT_EQ(table.relayBits[4], 0x80);

  // Number boxes are packed only by packNumberBits.
  table.number3Boxes[6].clickWithMouse();
  EXPECT_EQ(table.numberBits[6], 0);
  table.packNumberBits();
  EXPECT_EQ(table.numberBits[6], 0x04);
}

// The packers read which item a box shows, so boxes whose items read in another
// language pack the same bits; a relay text that is none of the items keeps the bits.
TEST_F(MarkingTest, PackingReadsTheChosenItemWhateverItsText) {
  struct Case {
    const char* what;
    std::vector<Text> levels;
    std::vector<Text> relays;
  };
  const Case cases[] = {
      {"the table's own items", {u"高", u"低"}, {u"无", u"继电器1", u"继电器2", u"继电器3"}},
      {"items in another language", {u"High", u"Low"}, {u"None", u"Relay 1", u"Relay 2", u"Relay 3"}},
      {"items that read like the other ones", {u"低", u"高"}, {u"继电器3", u"继电器2", u"继电器1", u"无"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto refill = [](ComboBox& box, const std::vector<Text>& items) {
      box.clear();
      for (const Text& item : items) box.addItem(item);
    };
    for (ComboBox& box : table.levelBoxes) refill(box, c.levels);
    for (ComboBox& box : table.relayBoxes) refill(box, c.relays);
    table.levelBoxes[0].setSelectedIndex(0);
    table.levelBoxes[1].choose(1);
    table.levelBoxes[2].setSelectedIndex(0);
    table.levelBoxes[3].setText(u"?");
    for (int i = 0; i < 4; ++i) table.relayBoxes[i].setSelectedIndex(static_cast<std::size_t>(i));
    table.relayBoxes[4].choose(3);
    table.packLevelBits();
    table.packRelayBits();
    EXPECT_EQ(table.levelBits, 0x05);
    EXPECT_EQ(table.relayBits[0], 0x00);
    EXPECT_EQ(table.relayBits[1], 0x20);
    EXPECT_EQ(table.relayBits[2], 0x40);
    EXPECT_EQ(table.relayBits[3], 0x80);
    EXPECT_EQ(table.relayBits[4], 0x80);

    table.relayBoxes[1].setText(u"继电器9");
    table.packRelayBits();
    EXPECT_EQ(table.relayBits[1], 0x20) << "a foreign text keeps the channel's bits";
  }
}

TEST_F(MarkingTest, NothingTiesTheControlsOfARowTogether) {
  table.enabledBoxes[5].clickWithMouse();
  table.relayBoxes[5].setText(u"继电器1");
  table.number5Boxes[5].setValue(1);
  table.thresholdFields[1].setText(u"2.5");
  table.messageFields[5].setText(u"高温");
  table.markAll(false);

  table.enabledBoxes[5].clickWithMouse();  // unchecked again
  EXPECT_EQ(table.relayBoxes[5].text(), u"继电器1");
  EXPECT_EQ(table.number5Boxes[5].value(), 1);
  EXPECT_EQ(table.thresholdFields[1].text(), u"2.5");
  EXPECT_EQ(table.messageFields[5].text(), u"高温");
  for (Control* c : std::initializer_list<Control*>{&table.relayBoxes[5], &table.number5Boxes[5],
                                                    &table.thresholdFields[1], &table.messageFields[5]})
    EXPECT_TRUE(c->usable());
  // And they are still edited and marked as before.
  table.number4Boxes[5].clickWithMouse();
  table.relayBoxes[5].choose(2);
  EXPECT_EQ(table.number4Boxes[5].colour(), ChangedColour);
  EXPECT_EQ(table.relayBoxes[5].colour(), ChangedColour);
}

}  // namespace
}  // namespace rx::test
