/*
 * Checks the two steps that turn a field's text into a TelNum write. Both take one string: the
 * code character followed by the number. checkAndSendNumber tests the prefix first and passes what
 * survives on to the length test, which sendNumberWrite also applies when called directly. A
 * refused number raises one box and sends nothing; an accepted one goes out as a single frame.
 */
#include <gtest/gtest.h>

#include "numbers/set_tel_num.h"
#include "numbers/telnum_set.h"
#include "tests/link/link_fixture.h"
#include "tests/numbers/numbers_bench.h"
#include "tests/support/scripted_message_box.h"

namespace rx::test {
namespace {

struct TelNumMessagesTest : LinkFixture, ::testing::Test {
  ScriptedMessageBox boxes;

  // Checked after the test body, so a test whose prompt was not raised fails even when its own
  // assertions hold.
  void TearDown() override { EXPECT_TRUE(boxes.allAnswered()) << "a scripted box never came"; }
};

TEST_F(TelNumMessagesTest, ASetCarriesTheCodeAndElevenAsciiDigits) {
  EXPECT_TRUE(numbers::sendNumberWrite(tx, boxes, u"313812345678"));
  ASSERT_EQ(port.sent.size(), 1u);
  // Eight lead bytes, two message bytes, the code '3' as 0x33 and eleven ASCII digits: 8 + 2 + 1 +
  // 11 = 22 bytes. Unlike in an answer, the digits are not packed.
  const Bytes expected{0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F, 0x8F, 0x02, 0x01, 0x33,
                       0x31, 0x33, 0x38, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38};
  EXPECT_EQ(port.sent[0].bytes, expected);
  EXPECT_EQ(tx.lastRequest().size(), 22u);
}

TEST_F(TelNumMessagesTest, TheLengthTestSendsNothingButACodeAndElevenDigits) {
  struct Case {
    const char16_t* text;
    const char16_t* code;
  };
  // The length counts the characters after the code: "41350000000" has eleven characters but only
  // ten digits of number. Eleven characters are not enough either when one of them is no ASCII
  // digit.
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
  for (const Case& c : cases) {
    const Text text = c.text;
    boxes.expect(tooShortPrompt(c.code));
    EXPECT_FALSE(numbers::sendNumberWrite(tx, boxes, text)) << utf8(text);
    EXPECT_EQ(boxes.shown.back().flags, MbOk);
    EXPECT_EQ(boxes.shown.back().title, u"警告！");
  }
  EXPECT_TRUE(port.sent.empty());
}

struct PrefixCase {
  const char16_t* text;
  const char16_t* reason;  // nullptr: it passes the prefix test
};

TEST_F(TelNumMessagesTest, ThePrefixMustBe13Or15Or18) {
  const Text notOne = u" 非1开头，请重新设置号码后，再次设置号码。";
  const Text notMobile = u" 非13、15、18开头，请重新设置号码后，再次设置号码。";
  // Skip the first character when reading these: "212800000000" is code 2 with number 12800000000.
  // "12" is code 1 with the number "2", which shows that a wrong first digit is reported before
  // the missing length.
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
    numbers::checkAndSendNumber(tx, boxes, text);
    EXPECT_EQ(boxes.shown.back().flags, MbOk) << utf8(text);
    EXPECT_EQ(boxes.shown.back().title, AppTitle) << utf8(text);
  }
  EXPECT_TRUE(port.sent.empty());
}

TEST_F(TelNumMessagesTest, APassingPrefixGoesOnToTheLengthTest) {
  numbers::checkAndSendNumber(tx, boxes, u"113500000000");
  numbers::checkAndSendNumber(tx, boxes, u"215912345678");
  numbers::checkAndSendNumber(tx, boxes, u"318800000001");
  ASSERT_EQ(port.sent.size(), 3u);
  EXPECT_EQ(port.sent[1].bytes, telNumSet('2', "15912345678"));

  boxes.expect(tooShortPrompt(u"4"));
  numbers::checkAndSendNumber(tx, boxes, u"41350000");
  boxes.expect(tooShortPrompt(u"5"));
  // The number is a lone "1": with no second digit to judge, it passes the prefix test and is
  // reported as too short.
  numbers::checkAndSendNumber(tx, boxes, u"51");
  boxes.expect(tooShortPrompt(u"1"));
  // An empty number passes the prefix test as well, so the length test is the one that must stop
  // it.
  numbers::checkAndSendNumber(tx, boxes, u"1");
  // Still the three frames from above: none of the short numbers added one.
  EXPECT_EQ(port.sent.size(), 3u);
}

}  // namespace
}  // namespace rx::test
