// Change marking and row editing: what the operator touches turns red, nothing else
// changes a colour.
#include <gtest/gtest.h>

#include "tests/channels/channel_bench.h"

namespace rx::test {
namespace {

// Each test starts with every mark cleared, so a ChangedColour seen later comes from the test's
// own action and not from the table's starting state.
struct MarkingTest : ChannelBench, ::testing::Test {
  MarkingTest() { table.markAll(false); }

  // The six check boxes of row i as pointers into the table's own arrays, so pressing one acts on
  // the real control. Level and relay boxes are left out because they are marked by a choice, not
  // by a mouse press.
  std::vector<CheckBox*> markOnPressBoxes(int i) {
    return {&table.enabledBoxes[i],  &table.number5Boxes[i], &table.number4Boxes[i],
            &table.number3Boxes[i], &table.number2Boxes[i], &table.number1Boxes[i]};
  }
};

// One field with a key its rule takes and one it refuses. The accepted key must be able to stand
// alone as the field's whole text, since it is typed into an empty field; "." qualifies for a
// threshold.
struct FieldKeys {
  config::FieldId field;
  int accepted;
  int refused;  // 0: the field lets every key through
  const char16_t* message;
};

// Threshold ids carry the row, which starts at 4: row 4 is thresholdFields[0] and row 11 is
// thresholdFields[7]. Thresholds and messages are tried at both ends of their range.
const FieldKeys TextFields[] = {
    {{config::Field::Threshold, 4}, '5', 'a', u"请输入数字或“.”！"},
    {{config::Field::Threshold, 11}, '.', ' ', u"请输入数字或“.”！"},
    {{config::Field::Message, 0}, 'a', 0, nullptr},
    {{config::Field::Message, 11}, 0x4E2D, 0, nullptr},
    {{config::Field::AlarmCount}, '3', '.', u"请输入1~15！"},
    {{config::Field::AlarmInterval}, '9', 'x', u"请输入1~255数据”！"},
    {{config::Field::WindowCoefficient}, '1', KeyEnter, u"请输入数字符！"},
};

// Three keys go into each field: an accepted one, a backspace that empties it again, and a refused
// one. The backspace matters twice, as a key that must mark and as what leaves the field empty for
// the refused key's check.
TEST_F(MarkingTest, EveryKeyInATextFieldMarksItWhetherTheRuleTakesItOrNot) {
  for (const FieldKeys& c : TextFields) {
    TextBox& field = textField(c.field);
    SCOPED_TRACE(utf8(table.fieldName(c.field)));
    field.typeKey(c.accepted);
    EXPECT_EQ(field.text(), Text(1, static_cast<char16_t>(c.accepted)));
    EXPECT_EQ(field.colour(), ChangedColour);

    // Without clearing the mark here, the colour left by the previous key would satisfy the next
    // check.
    table.marks.setMarked(c.field, false);
    field.typeKey(KeyBackspace);
    EXPECT_EQ(field.text(), u"");
    EXPECT_EQ(field.colour(), ChangedColour);

    if (c.refused == 0) continue;
    table.marks.setMarked(c.field, false);
    // Queued before the key, because the box opens while typeKey is still running.
    fake.boxes.expect(c.message);
    EXPECT_EQ(field.typeKey(c.refused), 0);
    EXPECT_EQ(field.text(), u"");
    EXPECT_EQ(field.colour(), ChangedColour);
  }
  // Each key marks only its own field.
  EXPECT_EQ(table.thresholdFields[1].colour(), UnchangedColour);
  // Row 0's check box shares its row with the first message field, so a mark spreading along the
  // row would show here.
  EXPECT_EQ(table.enabledBoxes[0].colour(), UnchangedColour);
}

// A press alone has to mark: the value stays 0 throughout, so the colour cannot come from a value
// change.
TEST_F(MarkingTest, AMousePressMarksTheBoxEvenWhenTheValueStaysTheSame) {
  for (int i : {0, 7, 11}) {
    for (CheckBox* box : markOnPressBoxes(i)) {
      box->pressMouse();  // released outside the box
      EXPECT_EQ(box->value(), 0);
      EXPECT_EQ(box->colour(), ChangedColour);
    }
  }
  EXPECT_EQ(table.enabledBoxes[1].colour(), UnchangedColour);
  // Row 0 was pressed first; its mark has to outlast the presses in rows 7 and 11.
  EXPECT_EQ(table.number5Boxes[0].colour(), ChangedColour);
}

// The space bar goes first, while the box is still unmarked; after the click the colour could no
// longer show that the space bar leaves it alone. The value runs 0, 1, 0.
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
    // The int{} casts give the braced list a single element type, which the loop needs to deduce
    // it. A result of 0 means the key was swallowed.
    for (int key : {int{'a'}, int{'1'}, KeyBackspace, 0x7EE7}) EXPECT_EQ(box->typeKey(key), 0);
    EXPECT_EQ(box->colour(), UnchangedColour);
  }
  EXPECT_EQ(table.levelBoxes[0].text(), u"高");
  EXPECT_EQ(table.relayBoxes[0].text(), u"无");
}

// Both starting states are needed: from unmarked, a write that wrongly sets a mark shows; from
// marked, one that wrongly clears it.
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
    // 10.0 is out of range, so the change rule empties the field from inside this write, and that
    // inner write must leave the mark alone too.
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

// Row 5 is filled, then its enabled box is unchecked; the other controls must keep their values
// and stay usable. thresholdFields[1] belongs to this row because thresholds start at row 4.
TEST_F(MarkingTest, NothingTiesTheControlsOfARowTogether) {
  table.enabledBoxes[5].clickWithMouse();
  table.relayBoxes[5].setText(u"继电器1");
  table.number5Boxes[5].setValue(1);
  table.thresholdFields[1].setText(u"2.5");
  table.messageFields[5].setText(u"高温");
  // Drops the mark the first click left, so the colours checked at the end come from the later
  // edits.
  table.markAll(false);

  table.enabledBoxes[5].clickWithMouse();  // unchecked again
  EXPECT_EQ(table.relayBoxes[5].text(), u"继电器1");
  EXPECT_EQ(table.number5Boxes[5].value(), 1);
  EXPECT_EQ(table.thresholdFields[1].text(), u"2.5");
  EXPECT_EQ(table.messageFields[5].text(), u"高温");
  // The pointers have different types, so the list must name Control* as their common base.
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
