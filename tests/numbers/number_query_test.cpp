/*
 * Presses the query button and follows the five number queries over the fake clock: the frames and
 * their times, the wait dialog, the lock on the window and the fields that the replies fill. The
 * sending keeps its own 200 ms pace, while replies are matched to fields whenever they arrive. The
 * window stays locked until the last step has passed and every number has come or been given up.
 * Tests that need replies install numbersModule on the port before pressing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/numbers/numbers_bench.h"

namespace rx::test {
namespace {

// A module that answers every number at once, but those it is told to keep silent on.
std::function<std::optional<Bytes>(const Bytes&)> numbersModule(std::string silent = {}) {
  return [silent](const Bytes& request) -> std::optional<Bytes> {
    // The code follows eight bytes of preamble and two of command, so it stands at index 10; for
    // number 3 it is 0x33, the character '3'.
    const std::uint8_t code = request.at(10);
    if (silent.find(static_cast<char>(code)) != std::string::npos) return std::nullopt;
    // The number is packed two digits to a byte after a leading 1: 01 35 00 00 00 03 reads as
    // 13500000003. The last byte is the code's digit, so every field gets a number of its own.
    return replyFrame(link::TelNum, {code, 0x01, 0x35, 0x00, 0x00, 0x00, std::uint8_t(code - '0')});
  };
}

struct NumberQueryTest : NumbersBench, ::testing::Test {
  void query() { press(numbers.queryNumbersButton); }
};

TEST_F(NumberQueryTest, FiveQueries200MsApartUnderTheWaitDialog) {
  fake.port.respond(numbersModule());
  query();
  EXPECT_TRUE(locked());
  EXPECT_TRUE(wait.visible());
  EXPECT_EQ(wait.owner(), &main);
  EXPECT_FALSE(wait.progressTimer->enabled()) << "no self-advancing bar";

  // The first query goes out with the press itself, so the bar already stands at 20 before the
  // clock moves.
  std::vector<int> bars{wait.progressBar.value()};
  for (int step = 1; step < 4; ++step) {
    fake.clock.advance(200);
    bars.push_back(wait.progressBar.value());
  }
  EXPECT_EQ(bars, (std::vector<int>{20, 40, 60, 80}));
  EXPECT_TRUE(wait.visible());

  fake.clock.advance(200);
  EXPECT_FALSE(wait.visible()) << "hidden with the fifth query";
  EXPECT_EQ(wait.progressBar.value(), 0);
  EXPECT_TRUE(locked());
  // The dialog goes at 800 ms, but the fifth query holds the lock for its own 200 ms: still locked
  // at 999, free at 1000.
  fake.clock.advance(199);
  EXPECT_TRUE(locked());
  fake.clock.advance(1);
  EXPECT_TRUE(unlocked());

  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 200, 400, 600, 800}));
  EXPECT_EQ(sentFrames(), (std::vector<Bytes>{telNumQuery('1'), telNumQuery('2'), telNumQuery('3'),
                                               telNumQuery('4'), telNumQuery('5')}));
  EXPECT_EQ(telNumQuery('3'),
            (Bytes{0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F, 0x8F, 0x02, 0x03, 0x33}));
}

TEST_F(NumberQueryTest, TheFieldsAreEmptiedAndUnmarkedFirst) {
  for (std::size_t index = 0; index < numbers::NumberCount; ++index) typeNumber(index, u"138");
  query();
  for (TextBox* field : fields) {
    EXPECT_EQ(field->text(), u"");
    EXPECT_EQ(field->colour(), UnchangedColour);
  }
}

TEST_F(NumberQueryTest, TheModulesAnswersFillTheFieldsWheneverTheyCome) {
  fake.port.respond(numbersModule("5"));  // number 5 answers late, below
  query();
  fake.clock.advance(1000);
  for (std::size_t index = 0; index < 4; ++index) {
    EXPECT_EQ(fields[index]->text(), Text(u"1350000000") + char16_t(u'1' + index));
    EXPECT_EQ(fields[index]->colour(), UnchangedColour);
  }
  EXPECT_EQ(numbers.numberFields[4].text(), u"");
  EXPECT_TRUE(locked()) << "number 5 is still awaited";

  // This reply comes after the sending has finished, and it is what releases the lock, since
  // number 5 was the last one awaited.
  answer(link::TelNum, {0x35, 0x01, 0x38, 0x12, 0x34, 0x56, 0x78});
  EXPECT_EQ(numbers.numberFields[4].text(), u"13812345678");
  EXPECT_TRUE(unlocked());
  EXPECT_TRUE(fake.boxes.shown.empty());
}

// A number that never comes is asked for again, three times in all, then named; its
// field stays empty and unknown, never shown as a number the module holds.
TEST_F(NumberQueryTest, ANumberThatNeverComesIsAskedAgainThenNamed) {
  fake.port.respond(numbersModule("35"));
  fake.boxes.expect(u"以下号码未能从模块读取：号码3、号码5\n请确认连接后重新点“查询号码”。");
  query();
  fake.clock.advance(20'000);
  std::size_t threes = 0, fives = 0;
  for (const Bytes& frame : sentFrames()) {
    threes += frame == telNumQuery('3') ? 1 : 0;
    fives += frame == telNumQuery('5') ? 1 : 0;
  }
  EXPECT_EQ(threes, 3u);
  EXPECT_EQ(fives, 3u);
  // Three numbers are answered the first time and two are asked for three times: 3 + 2 * 3 = 9.
  EXPECT_EQ(sentFrames().size(), 9u);
  EXPECT_EQ(numbers.numberFields[2].text(), u"");
  EXPECT_FALSE(numbers.marks.known(config::alarmNumberField(2)));
  EXPECT_EQ(numbers.numberFields[3].text(), u"13500000004");
  EXPECT_TRUE(unlocked());
  EXPECT_GT(wait.resends(), 0);
}

TEST_F(NumberQueryTest, TheFrameCannotBeUsedWhileItRuns) {
  query();
  // At 100 ms the first query has gone and the second is not due until 200, so a second frame here
  // could only come from the presses below.
  fake.clock.advance(100);
  numbers.queryNumbersButton.press();
  numbers.setNumbersButton.press();
  numbers.numberFields[0].typeKey('1');
  EXPECT_EQ(fake.port.sent.size(), 1u);
  EXPECT_EQ(numbers.numberFields[0].colour(), UnchangedColour);
}

}  // namespace
}  // namespace rx::test
