// Each analog input's threshold lines come from its own high and low rows of the table,
// in volts, and only while the field holds a value.
#include "channels/threshold_lines.h"

#include <gtest/gtest.h>

#include "tests/channels/channel_bench.h"

namespace rx::test {
namespace {

struct ThresholdLinesTest : ChannelBench, ::testing::Test {};

TEST_F(ThresholdLinesTest, EachInputTakesItsOwnRowsInVolts) {
  // AI1高..AI4高, then AI1低..AI4低.
  const Text texts[] = {u"8.5", u"9", u"", u"7.0", u"1.5", u"", u"0.0", u"2."};
  for (std::size_t i = 0; i < 8; ++i) table.thresholdFields[i].setText(texts[i]);
  const channels::ThresholdLines expected[] = {
      {8.5, 1.5}, {9.0, std::nullopt}, {std::nullopt, 0.0}, {7.0, 2.0}};
  for (std::size_t input = 0; input < 4; ++input)
    EXPECT_EQ(channels::thresholdLines(table, input), expected[input]) << "AI" << input + 1;
}

}  // namespace
}  // namespace rx::test
