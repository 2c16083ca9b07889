/*
 * Types, pastes and sets text in the number fields, then checks the text, the colour and the
 * message boxes that result. Two rules are at work: a key filter that refuses whatever is not a
 * digit, and a length rule that empties a field once it holds more than eleven characters, however
 * they got there. Keys mark a field as changed, pasting does not. A box has to be announced with
 * expect before the entry that brings it up.
 */
#include <gtest/gtest.h>

#include "tests/numbers/numbers_bench.h"

namespace rx::test {
namespace {

struct EntryRulesTest : NumbersBench, ::testing::Test {
  // The fifth field words its message differently from the other four. The texts are static
  // because a reference to them is returned.
  const Text& nonDigitMessage(std::size_t index) const {
    static const Text digitCharacters = u"请输入数字符！", digits = u"请输入数字！";
    return index == 4 ? digits : digitCharacters;
  }
};

TEST_F(EntryRulesTest, DigitsGetInAndMarkTheField) {
  for (std::size_t index = 0; index < numbers::NumberCount; ++index) {
    fields[index]->typeText(u"0123456789");
    EXPECT_EQ(fields[index]->text(), u"0123456789");
    EXPECT_EQ(fields[index]->colour(), ChangedColour);
  }
  EXPECT_TRUE(fake.boxes.shown.empty());
}

TEST_F(EntryRulesTest, OtherKeysAreRefusedWithTheFieldsMessageButMark) {
  for (std::size_t index = 0; index < numbers::NumberCount; ++index) {
    TextBox& field = *fields[index];
    field.typeText(u"13");
    numbers.marks.setMarked(config::alarmNumberField(static_cast<int>(index)), false);
    const int keys[] = {'a', ' ', KeyEnter, '-', '+', 0x4E00};
    for (int key : keys) {
      // The mark is cleared before every key, so the colour checked below was set by this key and
      // not by an earlier one.
      numbers.marks.setMarked(config::alarmNumberField(static_cast<int>(index)), false);
      fake.boxes.expect(nonDigitMessage(index));
      // A return of 0 means the key was swallowed; a key that is let through comes back unchanged,
      // as Backspace does below.
      EXPECT_EQ(field.typeKey(key), 0);
      EXPECT_EQ(field.text(), u"13");
      EXPECT_EQ(field.colour(), ChangedColour) << "key " << key << " in field " << index;
      EXPECT_EQ(fake.boxes.shown.back().flags, MbOk);
      EXPECT_EQ(fake.boxes.shown.back().title, AppTitle);
    }
  }
}

TEST_F(EntryRulesTest, BackspaceInAnEmptyFieldMarksIt) {
  EXPECT_EQ(numbers.numberFields[2].typeKey(KeyBackspace), KeyBackspace);
  EXPECT_EQ(numbers.numberFields[2].text(), u"");
  EXPECT_EQ(numbers.numberFields[2].colour(), ChangedColour);
  EXPECT_TRUE(fake.boxes.shown.empty());
}

TEST_F(EntryRulesTest, ATwelfthDigitEmptiesTheFieldAndLeavesItMarked) {
  for (TextBox* field : fields) {
    field->typeText(u"13800000000");
    fake.boxes.expect(u"请输入11位数字！");
    field->typeKey('1');
    EXPECT_EQ(field->text(), u"");
    EXPECT_EQ(field->colour(), ChangedColour);
    EXPECT_EQ(fake.boxes.shown.back().flags, MbOk);
    EXPECT_EQ(fake.boxes.shown.back().title, AppTitle);
  }
}

TEST_F(EntryRulesTest, TheLengthRuleAlsoHoldsForTextThatComesWithoutAKey) {
  fake.boxes.expect(u"请输入11位数字！");
  numbers.numberFields[0].paste(u"138000000001");
  EXPECT_EQ(numbers.numberFields[0].text(), u"");
  EXPECT_EQ(numbers.numberFields[0].colour(), DefaultTextColour) << "pasting marks nothing";

  numbers.numberFields[1].paste(u"1380000000x");
  EXPECT_EQ(numbers.numberFields[1].text(), u"1380000000x") << "eleven characters pass; the set refuses them";
  numbers.numberFields[2].setText(u"13800000000");
  // Still the one box from the first paste: neither the eleven characters with an 'x' nor the
  // eleven digits set from code brought up another.
  EXPECT_EQ(fake.boxes.shown.size(), 1u);
}

}  // namespace
}  // namespace rx::test
