#include <gtest/gtest.h>

#include "tests/numbers/numbers_bench.h"

namespace rx::test {
namespace {

struct NumberSetTest : NumbersBench, ::testing::Test {
  void set() { press(numbers.setNumbersButton); }
  void allMarksAre(Colour colour) {
    for (TextBox* field : fields) EXPECT_EQ(field->colour(), colour);
  }
};

// Expected: with nothing changed the click says so and offers to write every number
// shown; No sends nothing and locks nothing, Yes writes them all.
TEST_F(NumberSetTest, NothingMarkedSaysSoAndOffersToWriteEveryNumber) {
  const Text offer = u"没有更改的号码需要写入模块。是否将显示的全部号码写入模块？";
  for (std::size_t index = 0; index < numbers::NumberCount; ++index)
    typeNumber(index, u"1380000000" + Text(1, char16_t(u'1' + index)));
  numbers.marks.markAll(false);
  fake.boxes.expect(offer, IdNo);
  set();
  fake.clock.advance(2000);
  EXPECT_TRUE(unlocked());
  EXPECT_TRUE(fake.port.sent.empty());
  EXPECT_EQ(fake.boxes.shown.back().flags, MbYesNo | MbQuestion);

  fake.boxes.expect(offer, IdYes);
  set();
  fake.clock.advance(2000);
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 200, 400, 600, 800}));
  EXPECT_EQ(fake.port.sent[4].bytes, telNumSet('5', "13800000005"));
  allMarksAre(UnchangedColour);
  EXPECT_TRUE(unlocked());
}

TEST_F(NumberSetTest, ChangedNumbersGoInOrderWith200And5MsGaps) {
  typeNumber(4, u"18800000005");
  typeNumber(0, u"13800000001");
  typeNumber(2, u"15900000003");
  set();
  EXPECT_EQ(wait.progressBar.value(), 20);
  fake.clock.advance(200);
  EXPECT_EQ(wait.progressBar.value(), 40);
  fake.clock.advance(5);
  EXPECT_EQ(wait.progressBar.value(), 60);
  fake.clock.advance(200);
  EXPECT_EQ(wait.progressBar.value(), 80);
  EXPECT_EQ(numbers.numberFields[4].colour(), ChangedColour);
  fake.clock.advance(5);
  EXPECT_FALSE(wait.visible());
  // Number 5's write holds the line: until its pause is over nobody knows it arrived.
  EXPECT_EQ(numbers.numberFields[0].colour(), UnchangedColour);
  EXPECT_EQ(numbers.numberFields[2].colour(), UnchangedColour);
  EXPECT_EQ(numbers.numberFields[4].colour(), ChangedColour);
  EXPECT_TRUE(locked());
  fake.clock.advance(200);
  allMarksAre(UnchangedColour);
  EXPECT_TRUE(unlocked());

  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 205, 410}));
  EXPECT_EQ(sentFrames(), (std::vector<Bytes>{telNumSet('1', "13800000001"), telNumSet('3', "15900000003"),
                                               telNumSet('5', "18800000005")}));
  EXPECT_EQ(numbers.numberFields[0].text(), u"13800000001") << "the fields keep what was sent";
}

// Expected: the line goes and the set stops. A write whose pause had not ended when it
// went is not known to have arrived: it keeps its mark and is named with the numbers
// never sent; a new set says the line is lost.
struct LossCase {
  std::int64_t at;
  const char16_t* named;
  bool firstWritten;
};

TEST_F(NumberSetTest, TheLineLostMidwayStopsTheSetAndKeepsTheUnsentNumbersMarked) {
  const LossCase cases[] = {
      {100, u"号码1、号码3、号码5", false},  // number 1's write holds the line
      {300, u"号码3、号码5", true},          // number 1 held it to its end, number 3 holds it
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(c.at);
    NumbersBench bench;
    bench.typeNumber(4, u"18800000005");
    bench.typeNumber(0, u"13800000001");
    bench.typeNumber(2, u"15900000003");
    bench.press(bench.numbers.setNumbersButton);
    bench.fake.clock.advance(c.at);
    bench.fake.boxes.expect(u"与串口的连接已断开（gone），请点“设置串口”重新连接！\n以下更改未写入模块：" + Text(c.named));
    bench.fake.port.fail(u"gone");
    EXPECT_TRUE(bench.unlocked());
    EXPECT_FALSE(bench.wait.visible());
    bench.fake.clock.advance(2000);
    EXPECT_EQ(bench.numbers.numberFields[0].colour(), c.firstWritten ? UnchangedColour : ChangedColour);
    EXPECT_EQ(bench.numbers.numberFields[2].colour(), ChangedColour);
    EXPECT_EQ(bench.numbers.numberFields[4].colour(), ChangedColour);
    const std::size_t sent = bench.fake.port.sent.size();
    bench.fake.boxes.expect(u"与串口的连接已断开，请点“设置串口”重新连接！");
    bench.press(bench.numbers.setNumbersButton);
    EXPECT_EQ(bench.fake.port.sent.size(), sent);
    EXPECT_TRUE(bench.unlocked());
  }
}

TEST_F(NumberSetTest, AMarkedEmptyFieldTakesTheDefaultNumberOnYes) {
  typeNumber(1, u"");
  fake.boxes.expect(DefaultNumberPrompt, IdYes);
  set();
  EXPECT_EQ(fake.boxes.shown.at(0).flags, MbYesNo | MbExclamation);
  EXPECT_EQ(fake.boxes.shown.at(0).title, u"警告！");
  fake.clock.advance(5);
  EXPECT_EQ(numbers.numberFields[1].text(), u"13500000000");
  EXPECT_EQ(numbers.numberFields[1].colour(), ChangedColour) << "marked until the end";
  EXPECT_EQ(sentFrames(), std::vector<Bytes>{telNumSet('2', "13500000000")});
  fake.clock.advance(1000);
  EXPECT_EQ(numbers.numberFields[1].colour(), UnchangedColour);
  EXPECT_TRUE(unlocked());
}

TEST_F(NumberSetTest, NoToTheDefaultNumberChangesNothing) {
  typeNumber(0, u"13800000001");
  typeNumber(3, u"");
  fake.boxes.expect(DefaultNumberPrompt, IdNo);
  set();
  fake.clock.advance(1000);
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(wait.visible());
  EXPECT_TRUE(fake.port.sent.empty());
  EXPECT_EQ(numbers.numberFields[3].text(), u"");
  EXPECT_EQ(numbers.numberFields[3].colour(), ChangedColour);
  EXPECT_EQ(numbers.numberFields[0].colour(), ChangedColour);
}

TEST_F(NumberSetTest, RefusedNumbersAreSkippedWithTheirMessageAndUnmarked) {
  typeNumber(0, u"23800000001");  // first digit not 1
  typeNumber(1, u"14800000002");  // second digit 4
  typeNumber(2, u"1380000");      // too short
  typeNumber(3, u"1");            // "1" alone
  typeNumber(4, u"15000000005");
  fake.boxes.expect(NotOnePrompt1);
  fake.boxes.expect(u"您输入的 号码2 非13、15、18开头，请重新设置号码后，再次设置号码。");
  fake.boxes.expect(tooShortPrompt(u"3"));
  fake.boxes.expect(tooShortPrompt(u"4"));
  set();
  fake.clock.advance(1000);
  EXPECT_EQ(sendTimes(), std::vector<std::int64_t>{800});
  EXPECT_EQ(sentFrames(), std::vector<Bytes>{telNumSet('5', "15000000005")});
  allMarksAre(UnchangedColour);
  EXPECT_TRUE(unlocked());
}

// Text pasted without a key is not marked; once a key marks the field, the tests refuse
// a number with a non-digit in it: in the prefix it is a wrong prefix, later a missing digit.
TEST_F(NumberSetTest, PastedNonDigitsAreNeverSent) {
  numbers.numberFields[0].paste(u"1x800000001");
  numbers.numberFields[1].paste(u"13 00000002");
  numbers.numberFields[2].paste(u"a3800000003");
  fake.boxes.expect(u"没有更改的号码需要写入模块。是否将显示的全部号码写入模块？", IdNo);
  set();
  fake.clock.advance(1000);
  EXPECT_TRUE(fake.port.sent.empty()) << "pasting marks nothing";

  for (TextBox* field : {&numbers.numberFields[0], &numbers.numberFields[1], &numbers.numberFields[2]}) {
    fake.boxes.expect(u"请输入数字符！");
    field->typeKey(KeyEnter);  // refused, but it marks the field
  }
  fake.boxes.expect(NotMobilePrompt1);
  fake.boxes.expect(tooShortPrompt(u"2"));
  fake.boxes.expect(u"您输入的 号码3 非1开头，请重新设置号码后，再次设置号码。");
  set();
  fake.clock.advance(1000);
  EXPECT_TRUE(fake.port.sent.empty());
}

TEST_F(NumberSetTest, ABoxHoldsTheSequenceUntilItIsClosed) {
  typeNumber(0, u"13800000001");
  typeNumber(1, u"12800000002");
  typeNumber(2, u"13800000003");
  std::size_t sentWhileOpen = 0;
  bool lockedWhileOpen = false;
  fake.boxes.expect(u"您输入的 号码2 非13、15、18开头，请重新设置号码后，再次设置号码。", IdOk, [&] {
    fake.clock.advance(5000);
    sentWhileOpen = fake.port.sent.size();
    lockedWhileOpen = locked();
  });
  set();
  fake.clock.advance(200);
  EXPECT_EQ(sentWhileOpen, 1u) << "number 3 waits for the box";
  EXPECT_TRUE(lockedWhileOpen);
  fake.clock.advance(199);
  EXPECT_EQ(fake.port.sent.size(), 1u);
  fake.clock.advance(1);
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 5400})) << "200 ms after the box closed";
}

// A late answer of an alarm-channel query that comes during the number set is no answer
// of anything it sends: every number still goes at its time.
TEST_F(NumberSetTest, AStrayChannelAnswerSkipsNoNumber) {
  for (std::size_t index = 0; index < numbers::NumberCount; ++index)
    typeNumber(index, u"1380000000" + Text(1, char16_t(u'1' + index)));
  set();
  fake.clock.advance(10);
  answer(link::Alarm, {3, 5});
  answer(link::MsgV, {0x80});
  fake.clock.advance(1000);
  ASSERT_EQ(fake.port.sent.size(), 5u);
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 200, 400, 600, 800}));
  EXPECT_EQ(fake.port.sent[4].bytes, telNumSet('5', "13800000005"));
}

}  // namespace
}  // namespace rx::test
