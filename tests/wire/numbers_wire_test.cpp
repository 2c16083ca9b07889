// The alarm numbers on the line: "查询号码" asks for the five numbers 200 ms apart without
// waiting for answers; "设置号码" goes through the five in order, 200 ms after a number
// sent and 5 ms after one left alone; the window comes back 200 ms after number 5.
#include <gtest/gtest.h>

#include "link/frame.h"
#include "tests/wire/wire_bench.h"

namespace rx::test::wire {
namespace {

constexpr std::int64_t ReplyDelayMs = 30;

struct NumbersBench : WireBench {
  NumbersBench() { connect(); }
  numbers::Numbers& numbers = tool.numbers;
};

// Number n answered as 1390000000n: the first digit, then packed BCD.
TEST(WireNumbers, TheQueryAsksForAllFiveAndEachAnswerFillsItsFieldAsItComes) {
  NumbersBench bench;
  bench.fake.port.respond(
      [](const Bytes& request) -> std::optional<Bytes> {
        const std::uint8_t code = request[link::PayloadIndex];
        return replyFrame(link::TelNum, {code, 1, 0x39, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(code - '0')});
      },
      ReplyDelayMs);
  bench.press(bench.numbers.queryNumbersButton);
  // Each answer is handled 30 ms after its query and the frame gap later, while the
  // queries go on.
  for (std::size_t n = 0; n < 5; ++n) {
    const std::int64_t handledAt = 200 * static_cast<std::int64_t>(n) + ReplyDelayMs + 100;
    bench.runTo(handledAt - 1);
    EXPECT_EQ(bench.numbers.numberFields[n].text(), u"") << "number " << n + 1;
    bench.runTo(handledAt);
    EXPECT_EQ(utf8(bench.numbers.numberFields[n].text()), "1390000000" + std::to_string(n + 1)) << "number " << n + 1;
  }
  bench.runTo(10'000);
  const Table expected{
      {0, "1F 2F 3F 4F 5F 6F 7F 8F 02 03 31"},   {200, "1F 2F 3F 4F 5F 6F 7F 8F 02 03 32"},
      {400, "1F 2F 3F 4F 5F 6F 7F 8F 02 03 33"}, {600, "1F 2F 3F 4F 5F 6F 7F 8F 02 03 34"},
      {800, "1F 2F 3F 4F 5F 6F 7F 8F 02 03 35"}, {1000, GivenBack},
  };
  EXPECT_TRUE(sameTable(expected, bench.wire()));
}

// Numbers 2 and 4 changed: number 1 left alone (5 ms), 2 sent at 5 (200 ms), 3 left
// alone at 205 (5 ms), 4 sent at 210 (200 ms), 5 left alone at 410, then 200 ms.
TEST(WireNumbers, TheSetSendsOnlyTheChangedNumbersInOrder) {
  NumbersBench bench;
  bench.numbers.numberFields[1].typeText(u"13912345672");
  bench.numbers.numberFields[3].typeText(u"15812345674");
  bench.press(bench.numbers.setNumbersButton);
  bench.runTo(10'000);
  const Table expected{
      {5, "1F 2F 3F 4F 5F 6F 7F 8F 02 01 32 31 33 39 31 32 33 34 35 36 37 32"},
      {210, "1F 2F 3F 4F 5F 6F 7F 8F 02 01 34 31 35 38 31 32 33 34 35 36 37 34"},
      {610, GivenBack},
  };
  EXPECT_TRUE(sameTable(expected, bench.wire()));
  EXPECT_TRUE(bench.fake.boxes.shown.empty());
}

}  // namespace
}  // namespace rx::test::wire
