/*
 * Feeds bytes to the receiver on the virtual clock and checks where a frame ends, whether it is
 * accepted and what is kept of it. The fixture's observer stores accepted frames in handled, so a
 * test feeds the port, lets the frame gap pass and then looks there.
 */
#include "link/receiver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "link/frame.h"
#include "tests/link/link_fixture.h"

namespace rx::test {
namespace {

// Records each accepted frame per command, as the request queue sees it.
using link::Frame;

struct ReceiverTest : LinkFixture, ::testing::Test {
  std::vector<std::pair<std::uint8_t, Frame>> handled;

  ReceiverTest() {
    line.observers.received.connect([this](const link::ReceivedFrame& received) {
      if (received.verdict != link::Verdict::Accepted) return;
      Frame f;
      std::copy(received.bytes.begin(), received.bytes.end(), f.bytes.begin());
      // count covers the first reply alone, while the copied bytes may run on into a second one.
      f.count = static_cast<std::uint8_t>(link::firstReplyLength(received.bytes));
      handled.push_back({f[link::CommandIndex], f});
    });
  }
};

TEST_F(ReceiverTest, AFrameEndsAfter100MsOfSilence) {
  port.feedSpaced(0, replyFrame(link::SoftVer, {'V', '1', '.', '0', '.', '3'}), 20);
  // Sixteen bytes 20 ms apart: the last comes at 300 ms, so the frame is still open at 399 and
  // ends at 400.
  clock.advanceTo(15 * 20 + 99);
  EXPECT_TRUE(handled.empty());
  clock.advance(1);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].first, link::SoftVer);
  EXPECT_EQ(handled[0].second.count, 16);
  EXPECT_EQ(rx.pendingCount(), 0u);
}

TEST_F(ReceiverTest, AnOverlongAnswerIsSqueezedIntoTheLastIndex) {
  Bytes reply = replyFrame(link::SoftVer, Bytes(140, 0x41));
  // The first 100 bytes fill indexes 0 to 99; the other 50 land on index 100 in turn, so this last
  // byte is the one left there.
  reply.back() = 0x5A;
  ASSERT_EQ(reply.size(), 150u);
  port.feed(reply);
  EXPECT_EQ(rx.pendingCount(), 101u);
  clock.advance(100);
  ASSERT_EQ(handled.size(), 1u);
  const Frame& f = handled[0].second;
  EXPECT_TRUE(std::equal(reply.begin(), reply.begin() + 100, f.bytes.begin()));
  EXPECT_EQ(f[100], 0x5A);
}

TEST_F(ReceiverTest, TwoAnswersWithinTheGapAreOneFrameAndOnlyTheFirstCounts) {
  std::vector<std::size_t> observed;
  ScopedConnection c = line.observers.received.connect([&](const link::ReceivedFrame& f) { observed.push_back(f.bytes.size()); });
  port.feedAt(0, replyFrame(link::PWS, {0x00, 'A', 0x00, 'B'}));
  // One millisecond inside the gap, so the 14-byte and 16-byte replies join into one frame of 30.
  port.feedAt(99, replyFrame(link::SoftVer, {'1', '2', '3', '4', '5', '6'}));
  clock.advance(1000);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].first, link::PWS);
  EXPECT_EQ(handled[0].second.count, 14) << "the first reply ends where the second one's preamble begins";
  EXPECT_EQ(observed, std::vector<std::size_t>{30}) << "the traffic log sees the frame whole";
}

TEST_F(ReceiverTest, AStreamWithoutAPauseIsNeverDispatched) {
  port.feedSpaced(0, Bytes(300, 0x1F), 99);
  // Stops as the last byte arrives, at 29601 ms. Pauses of 99 ms fall short of the gap, so the
  // frame is still open.
  clock.advanceTo(299 * 99);
  EXPECT_TRUE(handled.empty());
  EXPECT_EQ(rx.pendingCount(), 101u);
}

TEST_F(ReceiverTest, WrongPreambleOrOpByteIsDropped) {
  for (std::uint8_t code : {1, 2, 3, 4, 5, 6, 9, 10, 11}) {
    port.feedAt(clock.now(), replyFrame(code, {0x31, 0x00}, link::OpSet));
    clock.advance(200);
    Bytes bad = replyFrame(code, {0x31, 0x00});
    // One wrong byte in the preamble, this time without the wrong op byte, so the two drops have
    // separate causes.
    bad[3] = 0x00;
    port.feedAt(clock.now(), bad);
    clock.advance(200);
  }
  EXPECT_TRUE(handled.empty());
}

TEST_F(ReceiverTest, UnhandledCodesDoNothing) {
  for (std::uint8_t code : {0, 7, 8, 12, 200, 255}) {
    port.feedAt(clock.now(), replyFrame(code, {}));
    clock.advance(200);
  }
  EXPECT_TRUE(handled.empty());
}

TEST_F(ReceiverTest, StartingAFrameDropsTheBytesCollectedSoFar) {
  port.feed(Bytes{0x00, 0x00, 0x00});
  // Without this the three zeros would stand ahead of the preamble in the same frame and the reply
  // would be refused.
  rx.startFrame();
  port.feed(replyFrame(link::Alarm, {3, 5}));
  clock.advance(100);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].second.count, 12);
  EXPECT_EQ(handled[0].second[link::PayloadIndex], 3);
}

TEST_F(ReceiverTest, BytesArrivingWhileAnObserverWaitsStartANewFrame) {
  std::vector<Bytes> seen;
  line.observers.received.connect([&](const link::ReceivedFrame& f) {
    seen.push_back(Bytes(f.bytes.begin(), f.bytes.end()));
    // The reply fed here is reported to this same observer while the first call is still running;
    // without the size test each call would feed another.
    if (seen.size() == 1) {
      // As if a message box waited while the next answer came in.
      port.feed(replyFrame(link::SoftVer, {'A', 'B', 'C', 'D', 'E', 'F'}));
      clock.advance(150);
      EXPECT_EQ(f.bytes[10], 0x00) << "the frame being handled stays as it was";
    }
  });
  port.feed(replyFrame(link::PWS, {0x00, 'A', 0x00, 'B'}));
  clock.advance(100);
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(handled[0].first, link::PWS);
  EXPECT_EQ(handled[1].first, link::SoftVer);
  EXPECT_EQ(handled[1].second.count, 16);
}

}  // namespace
}  // namespace rx::test
