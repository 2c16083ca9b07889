/*
 * Drives the password field and its query and set buttons, and checks the text, its colour and the
 * bytes sent. The password is two UTF-16 units, carried as four bytes with the high byte first.
 * Editing marks the field as changed; a query or a set takes the mark away, and an answer replaces
 * the text without touching the colour. After a query or a set goes out the controls are held for
 * 200 ms, so tests that press again move the clock first.
 */
#include "maintenance/password.h"

#include <gtest/gtest.h>

#include "config/shown_text.h"
#include "tests/maintenance/maintenance_bench.h"

namespace rx::test {
namespace {

using config::ReplacementCharacter;

struct PasswordTest : MaintenanceBench, ::testing::Test {
  maintenance::Password& password = maintenance.password;
  TextBox& field = password.passwordField;

  // Only an answer to a query is taken.
  void queryAnswered(const Bytes& units) {
    password.queryButton.press();
    answer(link::PWS, units);
    // Ends the hold so that the caller can press a button straight away.
    fake.clock.advance(200);
  }

  // Takes raw bytes, not text, so the expected byte order is spelled out in the tests and not
  // computed by the code under test.
  Bytes setRequest(const Bytes& units) {
    Bytes payload{0x01, 0x01};
    append(payload, units);
    return requestFrame(payload);
  }
};

TEST_F(PasswordTest, TwoAsciiCharactersGoOutWithZeroHighBytes) {
  field.typeText(u"a1");
  EXPECT_EQ(field.colour(), ChangedColour);
  password.setButton.press();
  EXPECT_EQ(lastSent(), setRequest({0x00, 'a', 0x00, '1'}));
  EXPECT_EQ(field.colour(), UnchangedColour);
  EXPECT_EQ(field.text(), u"a1");
}

TEST_F(PasswordTest, TwoChineseCharactersRoundTripThroughASetAndAnAnswer) {
  field.typeText(u"密码");
  password.setButton.press();
  // U+5BC6 and U+7801, high byte first.
  const Bytes units{0x5B, 0xC6, 0x78, 0x01};
  EXPECT_EQ(lastSent(), setRequest(units));

  fake.clock.advance(200);
  password.queryButton.press();
  EXPECT_EQ(field.text(), u"") << "a query empties the field before asking";
  EXPECT_EQ(lastSent(), requestFrame({0x01, 0x03}));
  answer(link::PWS, units);
  EXPECT_EQ(field.text(), u"密码");
  EXPECT_EQ(field.colour(), UnchangedColour);
}

TEST_F(PasswordTest, AnAnswerLeavesTheColourAsItIs) {
  password.queryButton.press();
  fake.clock.advance(200);
  // Typed after the query cleared the mark, so the colour seen at the end can come only from this
  // key.
  field.typeText(u"x");
  answer(link::PWS, {0x00, 'o', 0x00, 'k'});
  EXPECT_EQ(field.text(), u"ok");
  EXPECT_EQ(field.colour(), ChangedColour);
}

TEST_F(PasswordTest, AQueryWithoutAnswerLeavesTheFieldEmpty) {
  field.typeText(u"ab");
  password.queryButton.press();
  EXPECT_EQ(field.colour(), UnchangedColour);
  fake.clock.advance(5000);
  EXPECT_EQ(field.text(), u"");
  EXPECT_TRUE(fake.boxes.shown.empty());
}

// The length refusal: a box, nothing sent, nothing locked, the text kept and unmarked.
TEST_F(PasswordTest, ASetWithoutTwoCharactersIsRefused) {
  struct Case {
    const char* name;
    Text text;
  };
  // The placeholder is six characters long and still refused, so the check is more than a minimum
  // length.
  const Case cases[] = {{"empty", u""}, {"one character", u"a"}, {"placeholder", u"******"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field.setText({});
    // Pasted into an emptied field, so the case text stands alone; the colour is then set by hand
    // to show that the refusal clears it.
    field.paste(c.text);
    field.setColour(ChangedColour);
    // Drops the box of the case before, so that box 0 is this one's.
    fake.boxes.shown.clear();
    fake.boxes.expect(u"密码长度不足，请输入两位密码！");
    password.setButton.press();
    expectBox(0, MbOk | MbExclamation, u"警告！");
    EXPECT_TRUE(fake.port.sent.empty());
    EXPECT_EQ(enabled(), AllEnabled);
    // The unlock timer must stay off, since nothing was locked that it would have to give back.
    EXPECT_FALSE(main.unlockTimer->enabled());
    EXPECT_EQ(field.text(), c.text);
    EXPECT_EQ(field.colour(), UnchangedColour);
  }
}

// The change rule looks at the whole text, however it got there.
TEST_F(PasswordTest, OnlyThePlaceholderMayStandLongerThanTwoCharacters) {
  struct Case {
    Text pasted;
    bool stays;
  };
  // The cases sit at the edges of the refused ranges: U+001F and U+007F to U+009F are refused,
  // while space, ~ and U+00A0 beside them stay. The zero character is built by count because a
  // literal would end at it.
  const Case cases[] = {{u"ab", true},      {u"******", true}, {u"abc", false},
                        {u"*****", false},  {u"*******", false}, {u"密码吗", false},
                        // No control character, typed or pasted, alone or with another.
                        {u"\t", false},    {u"a\n", false},   {u"\x1f", false},
                        {u"\x7f", false},  {Text(1, u'\0'), false}, {u" ~", true},
                        {u"a\x85", false}, {u"\x9f", false}, {u"\u2028", false},
                        {u"a\u2029", false}, {u"\xa0~", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.pasted));
    field.setText({});
    if (!c.stays) fake.boxes.expect(u"请重新输入两个字节的汉字或字符！");
    field.paste(c.pasted);
    // A refused text is dropped whole, not cut to two characters: abc leaves an empty field, not
    // ab.
    EXPECT_EQ(field.text(), c.stays ? c.pasted : u"");
    EXPECT_TRUE(fake.boxes.allAnswered());
  }
}

TEST_F(PasswordTest, AThirdTypedCharacterEmptiesTheFieldAndLeavesItRed) {
  field.typeText(u"ab");
  fake.boxes.expect(u"请重新输入两个字节的汉字或字符！", IdOk,
                    [this] { EXPECT_EQ(field.text(), u"") << "emptied before the box"; });
  // The key marks the field before the text is judged, and emptying it does not take the mark
  // away.
  field.typeKey('c');
  EXPECT_EQ(field.text(), u"");
  EXPECT_EQ(field.colour(), ChangedColour);
  EXPECT_EQ(fake.boxes.shown.size(), 1u);
  expectBox(0, MbOk, AppTitle);
}

TEST_F(PasswordTest, EveryKeyIsTakenAndMarksTheField) {
  for (int code : {int{'a'}, int{' '}, 1, KeyBackspace, KeyEnter, 0x5BC6, 0xFFFF}) {
    SCOPED_TRACE(code);
    // One character to start with, so a printable key makes two and stays within the limit.
    field.setText(u"x");
    field.setColour(UnchangedColour);
    if (code == 1) fake.boxes.expect(u"请重新输入两个字节的汉字或字符！");  // the text it makes is not
    EXPECT_EQ(field.typeKey(code), code);
    EXPECT_EQ(field.colour(), ChangedColour);
  }
}

// What an answer that the field could not hold as it came shows instead.
TEST_F(PasswordTest, AnUnshowableAnswerShowsReplacementCharacters) {
  const Text replaced(1, ReplacementCharacter);
  struct Case {
    const char* name;
    Bytes units;
    Text shown;
  };
  // Units are judged one by one unless a high surrogate is followed by a low one: D83D then DE00
  // is U+1F600 and stays, but the same kinds in reverse order give two replacements. Each bad unit
  // becomes one character, so the good one beside it keeps its place.
  const Case cases[] = {
      {"U+0000 first", {0x00, 0x00, 0x00, 'A'}, replaced + u"A"},
      {"U+0000 second", {0x00, 'A', 0x00, 0x00}, u"A" + replaced},
      {"lone high surrogate", {0xD8, 0x3D, 0x00, 'A'}, replaced + u"A"},
      {"lone low surrogate", {0x00, 'A', 0xDE, 0x00}, u"A" + replaced},
      {"pair in the wrong order", {0xDE, 0x00, 0xD8, 0x3D}, replaced + replaced},
      {"two high surrogates", {0xD8, 0x3D, 0xD8, 0x3D}, replaced + replaced},
      {"a complete pair", {0xD8, 0x3D, 0xDE, 0x00}, u"\U0001F600"},
      {"control characters", {0x00, 0x09, 0x00, 0x7F}, replaced + replaced},
      {"C1 control and line separator", {0x00, 0x85, 0x20, 0x28}, replaced + replaced},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    queryAnswered(c.units);
    EXPECT_EQ(field.text(), c.shown);
  }
}

// The field sends what it shows: a complete pair goes back as it came, a replaced
// unit as the replacement character.
TEST_F(PasswordTest, ASetSendsWhatTheAnswerLeftInTheField) {
  struct Case {
    const char* name;
    Bytes answered;
    Bytes sent;
  };
  // A zero unit is shown as U+FFFD and so goes back as FF FD; the value that came is not kept. A
  // surrogate pair looks like one character but counts as two units, so the set accepts it.
  const Case cases[] = {
      {"a complete pair", {0xD8, 0x3D, 0xDE, 0x00}, {0xD8, 0x3D, 0xDE, 0x00}},
      {"U+0000", {0x00, 0x00, 0x00, 'A'}, {0xFF, 0xFD, 0x00, 'A'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    queryAnswered(c.answered);
    password.setButton.press();
    EXPECT_EQ(lastSent(), setRequest(c.sent));
    // Without this the next case's query would fall into the hold of this set.
    fake.clock.advance(200);
  }
}

}  // namespace
}  // namespace rx::test
