/*
 * Gives numbers::acceptNumber texts made of a one-character code and the number after it, and
 * checks whether it accepts them or which box it shows. The prefix is tested first and the length
 * second, so a number that fails both gets the prefix box. Boxes are scripted beforehand, and the
 * fixture fails a test at its end if one never came.
 */
#include <gtest/gtest.h>

// The tests a changed number passes at its turn, and the boxes that refuse it.
#include "numbers/number_check.h"
#include "tests/numbers/numbers_bench.h"
#include "tests/support/scripted_message_box.h"

namespace rx::test {
namespace {

struct TelNumMessagesTest : ::testing::Test {
  ScriptedMessageBox boxes;

  void TearDown() override { EXPECT_TRUE(boxes.allAnswered()) << "a scripted box never came"; }
};

TEST_F(TelNumMessagesTest, TheLengthTestSendsNothingButACodeAndElevenDigits) {
  struct Case {
    const char16_t* text;
    const char16_t* code;
  };
  const Case cases[] = {
      {u"2", u"2"},                // nothing after the code
      {u"11", u"1"},               // "1" alone
      {u"41350000000", u"4"},      // ten digits
      {u"1135000000000", u"1"},    // twelve digits
      {u"11350000a000", u"1"},     // a letter among eleven characters
      {u"21350000 000", u"2"},     // a space
      {u"313500000０0", u"3"},     // a full-width digit
      {u"", u""},                  // no code at all: the message still shows
  };
  // The prompt names the code, the text's first character, and not the number. With an empty text
  // there is no code to name, and the number is refused all the same.
  for (const Case& c : cases) {
    const Text text = c.text;
    boxes.expect(tooShortPrompt(c.code));
    EXPECT_FALSE(numbers::acceptNumber(boxes, text)) << utf8(text);
    EXPECT_EQ(boxes.shown.back().flags, MbOk);
    EXPECT_EQ(boxes.shown.back().title, u"警告！");
  }
}

struct PrefixCase {
  const char16_t* text;
  const char16_t* reason;  // nullptr: it passes the prefix test
};

TEST_F(TelNumMessagesTest, ThePrefixMustBe13Or15Or18) {
  // Which text applies depends on how far the prefix gets. In "12" the number after code 1 starts
  // with 2, so it does not begin with 1 at all; in "110800000000" it starts with 10, a 1 followed
  // by a wrong second digit. Both strings must outlive the table, which keeps pointers into them.
  const Text notOne = u" 非1开头，请重新设置号码后，再次设置号码。";
  const Text notMobile = u" 非13、15、18开头，请重新设置号码后，再次设置号码。";
  const PrefixCase cases[] = {
      {u"110800000000", notMobile.c_str()}, {u"111800000000", notMobile.c_str()},
      {u"212800000000", notMobile.c_str()}, {u"314800000000", notMobile.c_str()},
      {u"416800000000", notMobile.c_str()}, {u"517800000000", notMobile.c_str()},
      {u"119800000000", notMobile.c_str()}, {u"11x800000000", notMobile.c_str()},
      {u"12", notOne.c_str()},              {u"203800000000", notOne.c_str()},
      {u"393800000000", notOne.c_str()},    {u"4a3800000000", notOne.c_str()},
  };
  for (const PrefixCase& c : cases) {
    const Text text = c.text;
    boxes.expect(u"您输入的 号码" + text.substr(0, 1) + c.reason);
    EXPECT_FALSE(numbers::acceptNumber(boxes, text));
    EXPECT_EQ(boxes.shown.back().flags, MbOk) << utf8(text);
    EXPECT_EQ(boxes.shown.back().title, AppTitle) << utf8(text);
  }
}

TEST_F(TelNumMessagesTest, APassingPrefixGoesOnToTheLengthTest) {
  for (const char16_t* passing : {u"113500000000", u"215912345678", u"318800000001"})
    EXPECT_TRUE(numbers::acceptNumber(boxes, passing));
  EXPECT_TRUE(boxes.shown.empty());

  boxes.expect(tooShortPrompt(u"4"));
  // After code 4 comes 1350000: the 13 passes, the seven digits do not. A lone 1, as in "51", is
  // not yet a wrong prefix, so it also goes on to the length box.
  EXPECT_FALSE(numbers::acceptNumber(boxes, u"41350000"));
  boxes.expect(tooShortPrompt(u"5"));
  EXPECT_FALSE(numbers::acceptNumber(boxes, u"51"));
  boxes.expect(tooShortPrompt(u"1"));
  EXPECT_FALSE(numbers::acceptNumber(boxes, u"1"));
}

}  // namespace
}  // namespace rx::test
