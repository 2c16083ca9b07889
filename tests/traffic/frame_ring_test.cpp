// The traffic log's ring: the newest frames up to its capacity, oldest first.
#include <gtest/gtest.h>

#include "traffic/frame_ring.h"

namespace rx::test {
namespace {

// Each frame carries its number in sincePrevious, so reading that field back at an index tells
// which frame the ring holds there. One test overfills a ring of the default capacity, the other
// clears a small one that has already wrapped.
traffic::FrameRecord numbered(int n) {
  traffic::FrameRecord record;
  record.sincePrevious = std::chrono::milliseconds(n);
  return record;
}

int numberAt(const traffic::FrameRing& ring, std::size_t index) {
  return static_cast<int>(ring.at(index).sincePrevious.count());
}

TEST(FrameRing, KeepsTheLastTenThousandFramesOldestFirst) {
  traffic::FrameRing ring;
  ASSERT_EQ(ring.capacity(), 10'000u);
  for (int n = 1; n <= 10'000; ++n) ring.push(numbered(n));
  EXPECT_EQ(ring.size(), 10'000u);
  EXPECT_EQ(numberAt(ring, 0), 1);

  // Three frames beyond the capacity push out numbers 1 to 3, so index 0 holds 4, while
  // pushedCount still counts the ones let go.
  for (int n = 10'001; n <= 10'003; ++n) ring.push(numbered(n));
  EXPECT_EQ(ring.size(), 10'000u);
  EXPECT_EQ(numberAt(ring, 0), 4);
  EXPECT_EQ(numberAt(ring, 9'999), 10'003);
  EXPECT_EQ(ring.pushedCount(), 10'003u);
  EXPECT_THROW(ring.at(10'000), std::out_of_range);
}

TEST(FrameRing, ClearedItStartsAgain) {
  traffic::FrameRing ring(3);
  for (int n = 1; n <= 5; ++n) ring.push(numbered(n));
  ring.clear();
  EXPECT_EQ(ring.size(), 0u);
  EXPECT_EQ(ring.pushedCount(), 0u);
  ring.push(numbered(6));
  ASSERT_EQ(ring.size(), 1u);
  EXPECT_EQ(numberAt(ring, 0), 6);
}

}  // namespace
}  // namespace rx::test
