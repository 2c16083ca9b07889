// Frames end after 100 ms of quiet on the line, on a clock the test drives.

#include <gtest/gtest.h>

#include "sim/frame_cutter.h"

namespace rx::sim {
namespace {

using namespace std::chrono_literals;

// Drives a FrameCutter with invented times, all offsets from one fixed instant, so no test sleeps
// or depends on the machine's speed. feed() adds bytes at a moment, take() asks whether a frame
// has ended by a moment, and deadline() tells when that will be.
class FrameCutterTest : public testing::Test {
 protected:
  void feed(Bytes bytes, Clock::duration at) { cutter.feed(bytes, t0 + at); }
  std::optional<ReceivedFrame> take(Clock::duration at) { return cutter.take(t0 + at); }

  FrameCutter cutter;
  const Clock::time_point t0 = Clock::now();
};

TEST_F(FrameCutterTest, IdleLineHasNoDeadlineAndNoFrame) {
  EXPECT_FALSE(cutter.deadline());
  EXPECT_FALSE(take(1s));
}

TEST_F(FrameCutterTest, FrameEndsOneGapAfterItsLastByte) {
  feed({1, 2}, 0ms);
  feed({3}, 60ms);  // within the gap: same frame
  // Counted from the last byte, not the first: 60 ms plus the 100 ms gap.
  EXPECT_EQ(cutter.deadline(), t0 + 160ms);
  EXPECT_FALSE(take(159ms));
  const auto frame = take(160ms);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->bytes, (Bytes{1, 2, 3}));
  EXPECT_EQ(frame->lastByte, t0 + 60ms);
  EXPECT_FALSE(cutter.deadline()) << "idle again after the frame";
}

TEST_F(FrameCutterTest, BytesAfterTheGapStartTheNextFrame) {
  feed({1}, 0ms);
  ASSERT_TRUE(take(100ms));
  feed({2}, 150ms);
  const auto second = take(250ms);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->bytes, Bytes{2});
}

TEST_F(FrameCutterTest, AStreamWithoutPauseNeverEnds) {
  for (int i = 0; i < 20; ++i) {
    // Bytes come every 90 ms and the frame is asked for 1 ms before the next, so each one pushes
    // the deadline on, for 1.8 s in all.
    feed({static_cast<std::uint8_t>(i)}, i * 90ms);
    EXPECT_FALSE(take(i * 90ms + 89ms));
  }
}

}  // namespace
}  // namespace rx::sim
