// The traffic log window's rows over the ring: taken in a batch at a time, the rows the
// ring let go leave from the top, the direction filter keeps its own rows, and a cleared
// ring empties them.
#include "win32/window/traffic_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace rx::win32 {
namespace {

using traffic::Direction;

struct TrafficRowsTest : ::testing::Test {
  traffic::FrameRing ring{4};
  TrafficRows rows{ring};
  int pushed = 0;

  // Frames numbered on from the last, sent and received in turn, sent first.
  void push(int count) {
    for (int i = 0; i < count; ++i) {
      traffic::FrameRecord record;
      record.sincePrevious = std::chrono::milliseconds(++pushed);
      record.direction = pushed % 2 == 1 ? Direction::Sent : Direction::Received;
      ring.push(record);
    }
  }
  // The numbers of the frames the rows show, nullptr as 0.
  std::vector<int> shown() const {
    std::vector<int> numbers;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const traffic::FrameRecord* frame = rows.frameAt(row);
      numbers.push_back(frame != nullptr ? static_cast<int>(frame->sincePrevious.count()) : 0);
    }
    return numbers;
  }
};

TEST_F(TrafficRowsTest, NewFramesShowAtTheTakingInAndThoseTheRingLetGoLeaveFromTheTop) {
  push(3);
  EXPECT_TRUE(shown().empty()) << "nothing before the batch is taken in";
  EXPECT_EQ(rows.takeInNewFrames(), 0u);
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3}));

  push(3);
  // Frames 1 and 2 went from the ring before the rows looked: their rows show nothing.
  EXPECT_EQ(shown(), (std::vector<int>{0, 0, 3}));
  EXPECT_EQ(rows.takeInNewFrames(), 2u);
  EXPECT_EQ(shown(), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(rows.frameAt(4), nullptr);

  // More than the ring holds between two batches.
  push(9);
  EXPECT_EQ(rows.takeInNewFrames(), 4u);
  EXPECT_EQ(shown(), (std::vector<int>{12, 13, 14, 15}));
  EXPECT_EQ(rows.takeInNewFrames(), 0u);
}

TEST_F(TrafficRowsTest, TheFilterShowsOneDirectionOfWhatTheRingHolds) {
  push(5);
  rows.filter(Direction::Received);
  EXPECT_EQ(shown(), (std::vector<int>{2, 4}));
  push(1);
  EXPECT_EQ(rows.takeInNewFrames(), 1u) << "frame 2 went from the ring";
  EXPECT_EQ(shown(), (std::vector<int>{4, 6}));
  push(2);
  EXPECT_EQ(rows.takeInNewFrames(), 1u) << "frame 4 went from the ring";
  EXPECT_EQ(shown(), (std::vector<int>{6, 8}));

  rows.filter(Direction::Sent);
  EXPECT_EQ(shown(), (std::vector<int>{5, 7}));
  rows.filter(std::nullopt);
  EXPECT_EQ(shown(), (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(TrafficRowsTest, AClearedRingEmptiesTheRows) {
  push(3);
  rows.takeInNewFrames();
  ring.clear();
  EXPECT_EQ(rows.takeInNewFrames(), 3u);
  EXPECT_TRUE(shown().empty());
  push(2);
  rows.takeInNewFrames();
  EXPECT_EQ(shown(), (std::vector<int>{4, 5}));

  // Cleared and filled again between two batches: the window starts over itself.
  ring.clear();
  push(3);
  rows.restart();
  EXPECT_EQ(shown(), (std::vector<int>{6, 7, 8}));
}

}  // namespace
}  // namespace rx::win32
