// Each fault seen from the tool's side of a real pseudo-terminal.

#include <gtest/gtest.h>

#include <algorithm>

#include "sim/factory_defaults.h"
#include "tests/sim/frames.h"
#include "tests/sim/pty_fixture.h"

namespace rx::sim::test {
namespace {

using namespace std::chrono_literals;

// Runs the simulator with chosen faults, sends requests down the line and judges the bytes that
// come back and, where it matters, their arrival times. In each test start() comes first, then
// connect() yields the tool's end, and sim gives a view of the simulator's own state. One Alarm
// query and its reply serve as the standard exchange. Because receive() returns after a long
// enough pause, two calls in a row tell separate frames from one frame sent in pieces.
const Bytes AlarmQuery = frame({0x03, 0x03});
const Bytes AlarmReply = frame({0x03, 0x03, 3, 5});  // factory count and interval
// The write spells its values as characters where the reply carries plain bytes: "305" here stands
// against 3, 5 above.
const Bytes AlarmWrite = frame(0x03, 0x01, "305");

using Faults = PtyFixture;

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. What is not
// set stays as in fastOptions().
SimOptions withFaults(void (*set)(FaultOptions&)) {
  SimOptions options = fastOptions();
  set(options.faults);
  return options;
}

TEST_F(Faults, NoneAnswersReadsOnceAndWritesNever) {
  start(fastOptions());
  ToolSide& line = connect();
  line.send(AlarmQuery);
  EXPECT_EQ(bytesOf(line.receive()), AlarmReply);
  line.send(AlarmWrite);
  // No answer can only be shown by waiting; 300 ms leaves ample time for a reply that should not
  // come.
  EXPECT_TRUE(line.receive(300ms).empty());
}

struct AnswerPattern {
  const char* name;
  void (*set)(FaultOptions&);
  std::vector<bool> answered;  // for consecutive requests
};

class WhichRequestsAreAnswered : public PtyFixture, public testing::WithParamInterface<AnswerPattern> {};

TEST_P(WhichRequestsAreAnswered, FollowsTheFault) {
  start(withFaults(GetParam().set));
  ToolSide& line = connect();
  // The requests go down one connection, as the faults count them from the start of the run.
  for (std::size_t i = 0; i < GetParam().answered.size(); ++i) {
    line.send(AlarmQuery);
    const Bytes got = bytesOf(line.receive(250ms));
    EXPECT_EQ(got, GetParam().answered[i] ? AlarmReply : Bytes{}) << "request " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WhichRequestsAreAnswered,
    testing::Values(AnswerPattern{"Silent", [](FaultOptions& f) { f.silent = true; }, {false, false, false}},
                    AnswerPattern{"AnswerAfter2", [](FaultOptions& f) { f.answerAfter = 2; }, {false, false, true, true}},
                    AnswerPattern{"DropEvery2", [](FaultOptions& f) { f.dropEvery = 2; }, {true, false, true, false}},
                    AnswerPattern{"DropEvery3AfterAnswerAfter1",
                                  [](FaultOptions& f) {
                                    // Shows how the two counts combine. Request 1 is swallowed by
                                    // answerAfter and not counted by dropEvery; requests 2, 3 and
                                    // 4 are then its first to third, so 4 is dropped and 5
                                    // answered. Counting from request 1 would have dropped 3.
                                    f.answerAfter = 1;
                                    f.dropEvery = 3;
                                  },
                                  {false, true, true, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// What arrives for one Alarm query, unpaced, when the reply is distorted.
struct ShapeCase {
  const char* name;
  void (*set)(FaultOptions&);
  Bytes expected;
};

// Overwrites the op byte in place, so the length and the other bytes stay the same.
Bytes withOp1(Bytes reply) {
  reply[OpAt] = 1;
  return reply;
}

Bytes padded(Bytes reply) {
  // The reply must be no longer than LongReplyBytes, as resize() would otherwise cut it.
  reply.resize(LongReplyBytes, 0);
  return reply;
}

class ReplyShape : public PtyFixture, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ReplyShape, ArrivesAsOneFrameForTheTool) {
  start(withFaults(GetParam().set));
  ToolSide& line = connect();
  line.send(AlarmQuery);
  EXPECT_EQ(bytesOf(line.receive()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReplyShape,
    testing::Values(
        ShapeCase{"Double", [](FaultOptions& f) { f.doubled = true; }, AlarmReply + AlarmReply},
        ShapeCase{"Garbage5", [](FaultOptions& f) { f.garbage = 5; }, Bytes(5, GarbageByte) + AlarmReply},
        ShapeCase{"Long", [](FaultOptions& f) { f.longReply = true; }, padded(AlarmReply)},
        ShapeCase{"Op1", [](FaultOptions& f) { f.op1 = true; }, withOp1(AlarmReply)},
        ShapeCase{"GarbageDoubleOp1Together",
                  [](FaultOptions& f) {
                    // The garbage comes once, in front of the pair and not before each copy, while
                    // the changed op byte shows in both.
                    f.garbage = 2;
                    f.doubled = true;
                    f.op1 = true;
                  },
                  Bytes(2, GarbageByte) + withOp1(AlarmReply) + withOp1(AlarmReply)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Faults, DelayHoldsTheReplyBack) {
  start(withFaults([](FaultOptions& f) { f.delay = 300ms; }));
  ToolSide& line = connect();
  const auto sent = line.send(AlarmQuery);
  const Arrivals reply = line.receive(800ms);
  ASSERT_EQ(bytesOf(reply), AlarmReply);
  const auto after = reply.front().at - sent;
  // The delay comes on top of the frame gap, since the simulator knows a request is complete only
  // after the line has been quiet that long. The upper bound allows 50 ms for scheduling.
  EXPECT_GE(after, FrameGap + 300ms);
  EXPECT_LT(after, FrameGap + 300ms + 50ms);
}

// Gaps the tool bridges: three bursts, under 100 ms apart, making up one reply.
TEST_F(Faults, SplitSendsThreePiecesWithShortGaps) {
  start(withFaults([](FaultOptions& f) { f.split = true; }));
  ToolSide& line = connect();
  const auto sent = line.send(AlarmQuery);
  const Arrivals reply = line.receive();
  ASSERT_EQ(bytesOf(reply), AlarmReply);
  std::vector<Clock::duration> gaps;
  for (std::size_t i = 1; i < reply.size(); ++i) {
    const auto gap = reply[i].at - reply[i - 1].at;
    // Pauses of 10 ms or less count as jitter within a piece; only longer ones mark the border
    // between two.
    if (gap > 10ms) gaps.push_back(gap);
  }
  ASSERT_EQ(gaps.size(), SplitPieces - 1);
  // A gap as long as FrameGap would end the frame and turn one reply into several.
  for (const auto gap : gaps) EXPECT_LT(gap, FrameGap);
  EXPECT_GE(reply.back().at - sent, FrameGap + (SplitPieces - 1) * SplitGap);
}

// Over the frame gap: the tool hears a reply without its last four bytes, then those alone.
TEST_F(Faults, StallInsideCutsEveryNthReplyBeforeItsLastFourBytes) {
  // The stall has to exceed the frame gap, or the tool would hear one frame. With stallEvery at 2
  // the first reply stays whole and the second is cut.
  start(withFaults([](FaultOptions& f) {
    f.stallInside = 250ms;
    f.stallEvery = 2;
  }));
  ToolSide& line = connect();
  line.send(AlarmQuery);
  EXPECT_EQ(bytesOf(line.receive()), AlarmReply) << "the first reply is whole";
  line.send(AlarmQuery);
  const Arrivals head = line.receive();
  const Arrivals tail = line.receive();
  // Head and tail are both compared against this one position, so together they must make up the
  // whole reply with nothing lost or repeated.
  const auto cut = AlarmReply.end() - static_cast<std::ptrdiff_t>(StallTailBytes);
  EXPECT_EQ(bytesOf(head), Bytes(AlarmReply.begin(), cut));
  EXPECT_EQ(bytesOf(tail), Bytes(cut, AlarmReply.end()));
  ASSERT_FALSE(head.empty() || tail.empty());
  EXPECT_GT(tail.front().at - head.back().at, FrameGap) << "a frame of its own";
}

TEST_F(Faults, RepeatAfterSendsAStaleExtraReply) {
  start(withFaults([](FaultOptions& f) { f.repeatAfter = 250ms; }));
  ToolSide& line = connect();
  line.send(AlarmQuery);
  const Arrivals first = line.receive();
  const Arrivals again = line.receive();
  EXPECT_EQ(bytesOf(first), AlarmReply);
  EXPECT_EQ(bytesOf(again), AlarmReply);
  // front() and back() below need at least one arrival in each, so the test stops here if either
  // is missing.
  ASSERT_FALSE(first.empty() || again.empty());
  EXPECT_GT(again.front().at - first.back().at, FrameGap) << "a frame of its own";
}

TEST_F(Faults, AckWritesEchoesThePayloadUnderOp3) {
  start(withFaults([](FaultOptions& f) { f.ackWrites = true; }));
  ToolSide& line = connect();
  // The answer is the request with 3 at the op position and the rest kept. For the relay request
  // that position holds the digit, so 08 '1' '_' comes back as 08 03 '_'; a request without an op
  // byte gains one.
  const std::vector<std::pair<Bytes, Bytes>> exchanges{
      {AlarmWrite, frame({0x03, 0x03, '3', '0', '5'})},
      {frame({0x08, '1', '_'}), frame({0x08, 0x03, '_'})},
      {frame({0x00}), frame({0x00, 0x03})},
      {AlarmQuery, AlarmReply},  // reads are answered as ever
  };
  for (const auto& [request, expected] : exchanges) {
    line.send(request);
    EXPECT_EQ(bytesOf(line.receive()), expected);
  }
}

TEST_F(Faults, IgnoredWritesAreTakenAsEverButChangeNothing) {
  start(withFaults([](FaultOptions& f) {
    f.ackWrites = true;
    f.ignoredWrites = {0x04};  // AlarmMsg
  }));
  ToolSide& line = connect();
  // Channel code '1', a count of 1, then one two-byte unit holding 'A'.
  const Bytes messageOfChannelOne = frame({0x04, 0x01, '1', 1, 0x00, 'A'});
  line.send(messageOfChannelOne);
  EXPECT_EQ(bytesOf(line.receive()), frame({0x04, 0x03, '1', 1, 0x00, 'A'})) << "answered as ever";
  line.send(frame(0x03, 0x01, "70A"));  // a command not named takes
  // Reading the reply also makes sure the simulator has dealt with the write before its state is
  // looked at.
  line.receive();
  // The first character of "70A" is the count. Its arrival shows that only the listed command is
  // ignored.
  EXPECT_EQ(sim->state().alarmCount, 7);
  EXPECT_EQ(sim->state().channels[0].message, factoryDefaults().channels[0].message);
}

TEST_F(Faults, CloseAfterDropsTheLineAndThePort) {
  start(withFaults([](FaultOptions& f) { f.closeAfter = 2; }));
  ToolSide& line = connect();
  line.send(AlarmQuery);
  EXPECT_EQ(bytesOf(line.receive()), AlarmReply);
  EXPECT_FALSE(sim->lineClosed());
  line.send(AlarmQuery);
  EXPECT_EQ(bytesOf(line.receive()), AlarmReply) << "the last frame is still answered";
  // Waits for the hang-up before asking the simulator, because the line closes some time after the
  // last reply.
  EXPECT_TRUE(line.hangsUp(500ms));
  EXPECT_TRUE(sim->lineClosed());
  // symlink_status looks at the link itself. Following it would report "not there" for a link left
  // dangling too.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(sim->portLink())));
}

}  // namespace
}  // namespace rx::sim::test
