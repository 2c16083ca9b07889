// Timings as a real line gives them: the 100 ms frame gap, the reply latency
// and 9600 baud 8N1 pacing.

#include <gtest/gtest.h>

#include <thread>

#include "tests/sim/frames.h"
#include "tests/sim/pty_fixture.h"

namespace rx::sim::test {
namespace {

using namespace std::chrono_literals;

using Timing = PtyFixture;

constexpr double ByteMs = 10.0 * 1000 / 9600;  // 10 bits at 9600 baud

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

const Bytes VersionQuery = frame({0x0B, 0x03});
const Bytes VersionReply = frame({0x0B, 0x03, 'V', '1', '.', '0', '.', '3'});

TEST_F(Timing, PacedReplyTakesTenBitTimesPerByte) {
  SimOptions options = fastOptions();
  options.pacing = true;
  ModuleState state = factoryDefaults();
  state.channels[11].message = u"短信报警模块设置";
  options.initialState = state;
  start(options);
  ToolSide& line = connect();
  const auto sent = line.send(frame({0x04, 0x03, 'C'}));
  const Arrivals reply = line.receive();
  // The payload is 19 bytes, 0x04, 0x03, 'C' and eight units of two bytes; framing adds eight
  // more.
  ASSERT_EQ(reply.size(), 27u);
  // The module cannot be early, so the lower bounds are tight; a busy test
  // machine only makes bytes late, so the upper ones leave room.
  const double total = ms(reply.back().at - sent);
  // The frame gap plus 27 bytes of about 1.04 ms each makes roughly 128.1 ms.
  EXPECT_GE(total, 100 + 27 * ByteMs - 0.5) << "each byte takes 10 bits at 9600 baud";
  EXPECT_LE(total, 100 + 27 * ByteMs + 12);
  const double spread = ms(reply.back().at - reply.front().at);
  // From first to last byte there are 26 byte times, about 27.1 ms. A first byte noticed late
  // shortens the spread, so this lower bound needs more room than the one on the total.
  EXPECT_GE(spread, 26 * ByteMs - 8) << "the bytes trickle in, not in one burst";
  EXPECT_LE(spread, 26 * ByteMs + 12);
}

TEST_F(Timing, LatencyComesOnTopOfTheGap) {
  SimOptions options = fastOptions();
  options.latency = 50ms;
  start(options);
  ToolSide& line = connect();
  const auto sent = line.send(VersionQuery);
  const Arrivals reply = line.receive();
  ASSERT_EQ(bytesOf(reply), VersionReply);
  EXPECT_GE(reply.front().at - sent, FrameGap + 50ms);
  EXPECT_LT(reply.front().at - sent, FrameGap + 50ms + 50ms);
}

TEST_F(Timing, ARequestInTwoPartsWithinTheGapIsOneFrame) {
  start(fastOptions());
  ToolSide& line = connect();
  line.send(Bytes(VersionQuery.begin(), VersionQuery.begin() + 5));
  // 60 ms is inside the 100 ms gap. The reply is timed from the second part, so the gap has to
  // start again when more bytes arrive.
  std::this_thread::sleep_for(60ms);
  const auto second = line.send(Bytes(VersionQuery.begin() + 5, VersionQuery.end()));
  const Arrivals reply = line.receive();
  ASSERT_EQ(bytesOf(reply), VersionReply);
  EXPECT_GE(reply.front().at - second, FrameGap) << "the frame ends a gap after its last byte";
}

TEST_F(Timing, APauseOfAGapCutsARequestInTwo) {
  start(fastOptions());
  ToolSide& line = connect();
  line.send(Bytes(VersionQuery.begin(), VersionQuery.begin() + 5));
  // Longer than the gap, so the first half is closed as a frame before the second arrives.
  std::this_thread::sleep_for(150ms);
  line.send(Bytes(VersionQuery.begin() + 5, VersionQuery.end()));
  // 300 ms outlasts the gap that follows the second half, so an answer to it would still be seen.
  EXPECT_TRUE(line.receive(300ms).empty()) << "neither half is a request";
}

}  // namespace
}  // namespace rx::sim::test
