// The key and change rules of the table's text fields, one table of cases a rule.
#include <gtest/gtest.h>

#include "tests/channels/channel_bench.h"

namespace rx::test {
namespace {

const Text Range = u"输入数据超出范围！";
const Text Format = u"输入数据格式错误！";
const Text EightCharacters = u"请输入8位汉字！";
const Text CoefficientRange = u"请输入0到2.0V之间的数值！";
const Text OneDecimal = u"小数位数最大为1！";

enum class Entry { Typed, Set, Pasted };

struct RuleCase {
  Entry entry;
  Text input;
  Text ends;                   // the field's text afterwards
  std::vector<Text> messages;  // in the order they are shown
};

struct FieldRulesTest : ChannelBench, ::testing::Test {
  void check(const config::FieldId& id, const std::vector<RuleCase>& cases) {
    TextBox& field = textField(id);
    for (const RuleCase& c : cases) {
      SCOPED_TRACE(utf8(table.fieldName(id)) + " \"" + utf8(c.input) + "\"");
      field.setText({});
      fake.boxes.shown.clear();
      for (const Text& message : c.messages) fake.boxes.expect(message);
      switch (c.entry) {
        case Entry::Typed:
          field.typeText(c.input);
          break;
        case Entry::Set:
          field.setText(c.input);
          break;
        case Entry::Pasted:
          field.paste(c.input);
          break;
      }
      EXPECT_EQ(utf8(field.text()), utf8(c.ends));
      EXPECT_EQ(fake.boxes.prompts(), c.messages);
      for (const auto& shown : fake.boxes.shown) {
        EXPECT_EQ(shown.flags, MbOk);
        EXPECT_EQ(shown.title, AppTitle);
      }
      EXPECT_TRUE(fake.boxes.allAnswered());
    }
  }
};

TEST_F(FieldRulesTest, Threshold) {
  const std::vector<RuleCase> cases = {
      {Entry::Typed, u"5.5", u"5.5", {}},
      {Entry::Typed, u"9.9", u"9.9", {}},
      {Entry::Typed, u"5.", u"5.", {}},
      {Entry::Typed, u".", u".", {}},
      {Entry::Typed, u"0.0", u"0.0", {}},
      {Entry::Typed, u"15", u"", {Format}},
      {Entry::Typed, u"1.55", u"", {Range}},
      {Entry::Typed, u".5", u"", {Format}},
      {Entry::Set, u"10.0", u"", {Range}},  // a reply's byte 255
      {Entry::Set, u"12", u"", {Format}},
      // Pasted text that can never be a number, although its second character is ".".
      {Entry::Pasted, u"..", u"", {Format}},
      {Entry::Pasted, u"5..", u"", {Format}},
      {Entry::Pasted, u"a", u"", {Format}},
      {Entry::Pasted, u"a.b", u"", {Format}},
      {Entry::Pasted, u"5.x", u"", {Format}},
      {Entry::Pasted, u"1.2V", u"", {Range}},
  };
  for (int i = 4; i < 12; ++i) check({config::Field::Threshold, i}, cases);
}

TEST_F(FieldRulesTest, Message) {
  const std::vector<RuleCase> cases = {
      {Entry::Typed, u"高温报警请检查现场", u"", {EightCharacters}},  // at the ninth
      {Entry::Typed, u"高温报警请检查", u"高温报警请检查", {}},
      {Entry::Set, u"一二三四五六七八", u"一二三四五六七八", {}},
      {Entry::Set, u"ABCDEFGHI", u"", {EightCharacters}},  // emptied, not cut
      // A character beyond the basic plane counts two code units.
      {Entry::Set, u"一二三四五六七\U0001F525", u"", {EightCharacters}},
      {Entry::Set, u"一二三四五六\U0001F525", u"一二三四五六\U0001F525", {}},
      {Entry::Pasted, u"12345678901", u"", {EightCharacters}},
      // Control characters, typed or pasted, anywhere in the text.
      {Entry::Typed, u"高温\t", u"", {EightCharacters}},
      {Entry::Pasted, u"\n", u"", {EightCharacters}},
      {Entry::Pasted, u"高温\r\n报警", u"", {EightCharacters}},
      {Entry::Set, u"A\x1f", u"", {EightCharacters}},
      {Entry::Pasted, u"A\x7f", u"", {EightCharacters}},
      {Entry::Pasted, Text(1, u'\0'), u"", {EightCharacters}},
      // The C1 controls and the line and paragraph separators as well.
      {Entry::Pasted, u"A\x80", u"", {EightCharacters}},
      {Entry::Typed, u"高温\x85", u"", {EightCharacters}},
      {Entry::Set, u"A\x9f", u"", {EightCharacters}},
      {Entry::Pasted, u"高温\u2028报警", u"", {EightCharacters}},
      {Entry::Typed, u"\u2029", u"", {EightCharacters}},
      // Their neighbours and the space are none.
      {Entry::Pasted, u"A\xa0 ~\u2027\u202a", u"A\xa0 ~\u2027\u202a", {}},
  };
  for (int i = 0; i < 12; ++i) check({config::Field::Message, i}, cases);
}

TEST_F(FieldRulesTest, Count) {
  check({config::Field::AlarmCount}, {
                {Entry::Typed, u"15", u"15", {}},
                {Entry::Set, u"07", u"07", {}},
                {Entry::Typed, u"1", u"1", {}},
                {Entry::Typed, u"0", u"", {Range}},
                // More than one hexadecimal digit would reach the module cut short.
                {Entry::Typed, u"16", u"", {Range}},
                {Entry::Set, u"255", u"", {Range}},
                {Entry::Set, u"256", u"", {Range}},
                {Entry::Set, u"0000000000000000000003", u"0000000000000000000003", {}},
                {Entry::Set, u"99999999999999999999999", u"", {Range}},
                {Entry::Pasted, u"abc", u"", {Range}},
                {Entry::Pasted, u"3.", u"", {Range}},
                {Entry::Pasted, u" 3", u"", {Range}},
            });
}

TEST_F(FieldRulesTest, Interval) {
  check({config::Field::AlarmInterval}, {
                {Entry::Typed, u"255", u"255", {}},
                {Entry::Typed, u"15", u"15", {}},
                {Entry::Set, u"007", u"007", {}},
                {Entry::Typed, u"0", u"", {Range}},
                {Entry::Typed, u"256", u"", {Range}},
                {Entry::Set, u"1000", u"", {Range}},
                {Entry::Set, u"99999999999999999999999", u"", {Range}},
                {Entry::Pasted, u"5a", u"", {Range}},
                {Entry::Pasted, u"-5", u"", {Range}},
            });
}

TEST_F(FieldRulesTest, WindowCoefficient) {
  check({config::Field::WindowCoefficient}, {
                {Entry::Typed, u"2.0", u"2.0", {}},
                {Entry::Typed, u"0.5", u"0.5", {}},
                {Entry::Typed, u"0", u"0", {}},
                {Entry::Set, u".5", u".5", {}},
                {Entry::Typed, u"2.1", u"", {CoefficientRange}},
                {Entry::Typed, u"12", u"", {CoefficientRange}},
                {Entry::Typed, u"0.25", u"0.3", {OneDecimal}},
                {Entry::Set, u"0.95", u"1.0", {OneDecimal}},
                {Entry::Set, u"2.04", u"2.0", {OneDecimal}},
                // The rewritten text is out of range: the nested run empties it first.
                {Entry::Set, u"2.05", u"", {CoefficientRange, OneDecimal}},
                // A reply's byte 255: the text is already in the form "0.0".
                {Entry::Set, u"10.0", u"", {OneDecimal, CoefficientRange}},
                // 1234 becomes 1234.0, whose nested run finds one decimal too many and
                // empties it; then the first run shows its own message.
                {Entry::Set, u"1234", u"", {OneDecimal, CoefficientRange, OneDecimal}},
                // The start of ".5" stays.
                {Entry::Typed, u".", u".", {}},
                {Entry::Typed, u".5", u".5", {}},
                // No number at all.
                {Entry::Pasted, u"..", u"", {CoefficientRange}},
                {Entry::Pasted, u"abcd", u"", {CoefficientRange}},
                {Entry::Pasted, u"1..2", u"", {CoefficientRange}},
                {Entry::Pasted, u"x", u"", {CoefficientRange}},
            });
}

struct KeyCase {
  config::FieldId field;
  std::vector<int> letThrough;
  std::vector<int> refused;
  const char16_t* message;
};

TEST_F(FieldRulesTest, KeysEachFieldLetsThrough) {
  const std::vector<int> digits = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
  auto with = [&digits](std::initializer_list<int> more) {
    std::vector<int> keys = digits;
    keys.insert(keys.end(), more);
    return keys;
  };
  const int CtrlV = 22;
  const std::vector<KeyCase> cases = {
      {{config::Field::Threshold, 4},
       with({'.', KeyBackspace}),
       {'a', ' ', KeyEnter, CtrlV, '-', 0x4E2D},
       u"请输入数字或“.”！"},
      {{config::Field::Message, 0}, with({'a', ' ', '.', KeyBackspace, 0x4E2D}), {}, nullptr},
      {{config::Field::AlarmCount}, with({KeyBackspace}), {'.', 'a', ' ', KeyEnter, CtrlV}, u"请输入1~15！"},
      {{config::Field::AlarmInterval}, with({KeyBackspace}), {'.', 'a', ' ', KeyEnter, CtrlV}, u"请输入1~255数据”！"},
      {{config::Field::WindowCoefficient}, with({'.', KeyBackspace}), {'a', ' ', KeyEnter, CtrlV, ','}, u"请输入数字符！"},
  };
  for (const KeyCase& c : cases) {
    TextBox& field = textField(c.field);
    // The key event alone: what the text then becomes is the change rule's affair.
    for (int key : c.letThrough) {
      int code = key;
      field.keyPress(code);
      EXPECT_EQ(code, key) << utf8(table.fieldName(c.field)) << " key " << key;
    }
    for (int key : c.refused) {
      field.setText({});
      fake.boxes.expect(c.message);
      EXPECT_EQ(field.typeKey(key), 0) << utf8(table.fieldName(c.field)) << " key " << key;
      EXPECT_EQ(field.text(), u"");
      EXPECT_EQ(fake.boxes.shown.back().flags, MbOk);
      EXPECT_EQ(fake.boxes.shown.back().title, AppTitle);
    }
  }
}

TEST_F(FieldRulesTest, TheRefusedKeysMessageComesBeforeTheMark) {
  fake.boxes.expect(u"请输入数字符！", IdOk,
                    [this] { EXPECT_NE(table.windowCoefficient.colour(), ChangedColour); });
  table.windowCoefficient.typeKey('a');
  EXPECT_EQ(table.windowCoefficient.colour(), ChangedColour);
}

}  // namespace
}  // namespace rx::test
