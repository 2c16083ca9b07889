// The request queue: one request on the line, answers matched by command and key, time-outs
// and resends, holds, the quiet line between frames, and how a stop or a lost line ends
// what is left.
#include "link/request_queue.h"

#include <gtest/gtest.h>

#include "link/frame.h"
#include "tests/link/link_fixture.h"

namespace rx::test {
namespace {

using link::Outcome;

struct Told {
  std::int64_t time;
  link::Result result;
};

struct RequestQueueTest : LinkFixture, ::testing::Test {
  link::RequestQueue queue{line, clock};
  std::vector<Told> told;

  link::RequestQueue::Done record() {
    return [this](const link::Result& r) { told.push_back({clock.now(), r}); };
  }

  static link::Request read(std::uint8_t command, std::optional<std::uint8_t> key = std::nullopt, int sends = 3) {
    link::Request r;
    r.body = {command, link::OpQuery};
    if (key) r.body.push_back(*key);
    r.answer = link::AnswerKey{command, key};
    r.sends = sends;
    return r;
  }
  static link::Request write(std::uint8_t command, int holdMs) {
    link::Request r;
    r.body = {command, link::OpSet, 0x30};
    r.holdMs = holdMs;
    return r;
  }
  static link::Request pacedRead(std::uint8_t key) {
    link::Request r = read(link::TelNum, key, 2);
    r.holdMs = 200;
    return r;
  }

  std::vector<std::int64_t> sendTimes() const {
    std::vector<std::int64_t> times;
    for (const auto& s : port.sent) times.push_back(s.time);
    return times;
  }
};

TEST_F(RequestQueueTest, AReadKeepsTheLineUntilAnsweredAndTheNextGoesAQueryStepLater) {
  port.respond([](const Bytes& request) -> std::optional<Bytes> {
    return replyFrame(request[8], {request.size() > 10 ? request[10] : std::uint8_t{0}, 7});
  });
  queue.submit(read(link::Alarm), record());
  queue.submit(read(link::AlarmMsg, '1'), record());
  EXPECT_EQ(port.sent.size(), 1u) << "only the head is on the line";
  clock.advance(1000);
  // Each answer comes 10 ms after its read and ends after the 100 ms frame gap.
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 115}));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].time, 110);
  EXPECT_EQ(told[0].result.outcome, Outcome::Answered);
  EXPECT_EQ(told[0].result.answer[link::CommandIndex], link::Alarm);
  EXPECT_EQ(told[1].result.answer[link::PayloadIndex], '1');
  EXPECT_TRUE(queue.idle());
}

TEST_F(RequestQueueTest, AMissingAnswerIsAskedForAgainThenGivenUp) {
  queue.submit(read(link::Alarm), record());
  queue.submit(read(link::MsgV), record());
  clock.advance(10000);
  // Each time-out of 1600 ms, then a query step, then the send again; after the third
  // the read is given up and the next goes a query step later.
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 1605, 3210, 4815, 6420, 8025}));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].time, 4810);
  EXPECT_EQ(told[0].result.outcome, Outcome::NoAnswer);
  EXPECT_EQ(told[0].result.sends, 3);
  EXPECT_EQ(told[0].result.refused, 0);
}

TEST_F(RequestQueueTest, AFrameThatAnswersSomethingElseMovesNothingButIsObserved) {
  int observed = 0;
  ScopedConnection c = line.observers.received.connect([&](const link::ReceivedFrame&) { ++observed; });
  queue.submit(read(link::AlarmMsg, '2'), record());
  port.feedAt(20, replyFrame(link::AlarmMsg, {'3', 0, 'x'}));  // another channel
  port.feedAt(300, replyFrame(link::MsgSend, {'2', 0x80}));    // another command
  port.feedAt(600, replyFrame(link::AlarmMsg, {'2', 0, 'y'}));
  clock.advance(800);
  EXPECT_EQ(observed, 3);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].time, 700);
  EXPECT_EQ(told[0].result.answer[12], 'y');
}

TEST_F(RequestQueueTest, RefusedFramesAreCountedAndTheReadIsAskedForAgain) {
  link::Request r = read(link::MsgSend, '1', 2);
  r.fits = [](const link::Frame& f) { return f.count == 12; };
  queue.submit(r, record());
  port.feedAt(10, replyFrame(link::MsgSend, {'1'}));  // cut short
  Bytes garbled = replyFrame(link::MsgSend, {'1', 0x80});
  garbled[0] = 0x00;
  port.feedAt(300, garbled);
  port.feedAt(1700, replyFrame(link::MsgSend, {'1', 0x80}));
  clock.advance(5000);
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 1605}));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].result.outcome, Outcome::Answered);
  EXPECT_EQ(told[0].result.refused, 2);
  EXPECT_EQ(told[0].result.sends, 2);
}

TEST_F(RequestQueueTest, MalformedFramesOnlyAreToldApartFromSilence) {
  queue.submit(read(link::WndCft, std::nullopt, 1), record());
  Bytes wrongOp = replyFrame(link::WndCft, {20}, link::OpSet);
  port.feedAt(10, wrongOp);
  clock.advance(2000);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].result.outcome, Outcome::NoAnswer);
  EXPECT_EQ(told[0].result.refused, 1);
  EXPECT_EQ(told[0].result.late, 0) << "no read had ended that it could answer";
}

// A slow module's answer comes after its read was given up, while the next waits: a
// well-formed answer, late, not a malformed one.
TEST_F(RequestQueueTest, AnAnswerToAReadGivenUpIsToldAsLate) {
  queue.submit(read(link::Alarm, std::nullopt, 1), record());
  queue.submit(read(link::MsgV, std::nullopt, 1), record());
  port.feedAt(1700, replyFrame(link::Alarm, {3, 5}));
  clock.advance(4000);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1].result.outcome, Outcome::NoAnswer);
  EXPECT_EQ(told[1].result.refused, 1);
  EXPECT_EQ(told[1].result.late, 1);
  EXPECT_EQ(queue.lateBy().count(), 1800) << "ended by the frame gap 1800 ms after the Alarm read went";
}

// After a stall of more than a frame gap inside an answer whose length varies, its rest
// comes as a frame of its own: the answer was cut, which the next result tells.
TEST_F(RequestQueueTest, AFrameWithoutThePreambleRightAfterAnAnswerOfVaryingLengthShowsItCut) {
  const Bytes tail{0x00, 'C', 0x00, 'D'};
  const Bytes truncatedHead(link::FramePreamble.begin(), link::FramePreamble.begin() + 7);
  const struct {
    const char* name;
    bool lengthVaries;
    Bytes after;
    bool cut;
  } cases[] = {
      {"the rest of a message", true, tail, true},
      {"the head of the next reply, cut short", true, truncatedHead, false},
      {"after an answer of fixed length", false, tail, false},
  };
  for (const auto& c : cases) {
    told.clear();
    link::Request first = read(link::AlarmMsg, '1');
    first.lengthVaries = c.lengthVaries;
    queue.submit(first, record());
    queue.submit(read(link::AlarmMsg, '2'), record());
    const std::int64_t start = clock.now();
    port.feedAt(start + 10, replyFrame(link::AlarmMsg, {'1', 0x00, 'A', 0x00, 'B'}));
    port.feedAt(start + 200, c.after);
    port.feedAt(start + 400, replyFrame(link::AlarmMsg, {'2'}));
    clock.advance(1000);
    ASSERT_EQ(told.size(), 2u) << c.name;
    EXPECT_FALSE(told[0].result.earlierCut) << c.name;
    EXPECT_EQ(told[1].result.outcome, Outcome::Answered) << c.name;
    EXPECT_EQ(told[1].result.earlierCut, c.cut) << c.name;
  }
}

TEST_F(RequestQueueTest, AFrameHoldingTwoRepliesIsReadAsTheFirstOnly) {
  queue.submit(read(link::AlarmMsg, '1'), record());
  Bytes twice = replyFrame(link::AlarmMsg, {'1', 0x00, 'A'});
  append(twice, replyFrame(link::AlarmMsg, {'1', 0x00, 'A'}));
  port.feedAt(10, twice);
  clock.advance(200);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].result.answer.count, 13);
}

TEST_F(RequestQueueTest, WhatBeganBeforeTheReadWentOutIsNotItsAnswer) {
  port.feed(replyFrame(link::Alarm, {3, 5}));  // left on the line from before
  clock.advance(50);
  queue.submit(read(link::Alarm), record());
  clock.advance(100);
  EXPECT_TRUE(told.empty());
  port.feed(replyFrame(link::Alarm, {4, 6}));
  clock.advance(100);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].result.answer[10], 4);
}

TEST_F(RequestQueueTest, WritesHoldTheLineForTheirPauseAndPausesSendNothing) {
  queue.submit(write(link::AlarmMsg, 300), record());
  link::Request pause;
  pause.holdMs = 5;
  queue.submit(pause, record());
  queue.submit(write(link::MsgSend, 200), record());
  clock.advance(1000);
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 305}));
  ASSERT_EQ(told.size(), 3u);
  for (const Told& t : told) EXPECT_EQ(t.result.outcome, Outcome::Sent);
  EXPECT_EQ(told[0].time, 300);
  EXPECT_EQ(told[1].time, 305);
  EXPECT_EQ(told[2].time, 505);
}

TEST_F(RequestQueueTest, PacedReadsGoOnTheirTimeAndTakeTheirAnswersAsTheyCome) {
  for (std::uint8_t key = '1'; key <= '5'; ++key) queue.submit(pacedRead(key), record());
  // Answers out of order, one after the last read went out, one never.
  port.feedAt(450, replyFrame(link::TelNum, {'2', 1}));
  port.feedAt(250, replyFrame(link::TelNum, {'1', 1}));
  port.feedAt(1000, replyFrame(link::TelNum, {'5', 1}));
  port.feedAt(1300, replyFrame(link::TelNum, {'3', 1}));
  clock.advance(1700);
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 200, 400, 600, 800}));
  ASSERT_EQ(told.size(), 4u);
  EXPECT_EQ(told[0].result.answer[10], '1');
  EXPECT_EQ(told[1].result.answer[10], '2');
  EXPECT_EQ(told[2].result.answer[10], '5');
  EXPECT_EQ(told[3].result.answer[10], '3');
  // Number 4's time-out: sent again once, as soon as the line is free, then given up.
  clock.advance(5000);
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 200, 400, 600, 800, 2200}));
  EXPECT_EQ(port.sent.back().bytes.back(), '4');
  ASSERT_EQ(told.size(), 5u);
  EXPECT_EQ(told[4].time, 3800);
  EXPECT_EQ(told[4].result.outcome, Outcome::NoAnswer);
  EXPECT_EQ(told[4].result.sends, 2);
}

TEST_F(RequestQueueTest, ARequestNeverFollowsTheOneBeforeWithinAFrameGap) {
  // A late answer to the first send comes just after the resend: the next read waits
  // until the module can have ended the resend's frame.
  queue.submit(read(link::Alarm), record());
  queue.submit(read(link::MsgV), record());
  port.feedAt(1606, replyFrame(link::Alarm, {3, 5}));
  clock.advance(3000);
  ASSERT_GE(port.sent.size(), 3u);
  EXPECT_EQ(port.sent[1].time, 1605);
  EXPECT_EQ(port.sent[2].time, 1605 + link::quietLineMs(10));
}

TEST_F(RequestQueueTest, ALostLineEndsTheWriteOnTheLineAndEverythingQueued) {
  queue.submit(write(link::AlarmMsg, 300), record());
  queue.submit(write(link::MsgSend, 200), record());
  queue.submit(read(link::Alarm), record());
  clock.advance(400);
  port.fail(u"unplugged");
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[0].result.outcome, Outcome::Sent);
  // The write on the line when it went had left whole: the write ends, and says so.
  EXPECT_EQ(told[1].result.outcome, Outcome::LineLost);
  EXPECT_EQ(told[1].result.sends, 1);
  EXPECT_EQ(told[1].result.departure, link::Departure::Whole);
  EXPECT_EQ(told[2].result.outcome, Outcome::LineLost);
  EXPECT_EQ(told[2].result.sends, 0);
  queue.submit(read(link::Alarm), record());
  EXPECT_EQ(told.back().result.outcome, Outcome::LineLost) << "a closed line sends nothing";
  EXPECT_EQ(port.sent.size(), 2u);
}

// Expected: the write on the line when the queue stops or the line goes tells how far it
// got: out whole once the port has taken it and the line has had the time to carry its
// 11 bytes (12 ms), else partly; the write queued behind it was not sent.
TEST(RequestQueueDeparture, AnEndTellsHowFarTheWriteOnTheLineGot) {
  using link::Departure;
  struct Case {
    const char* what;
    bool lineLost;  // else a stop
    std::int64_t at;
    bool portTakes;
    bool failsAsItWrites;
    Departure expected;
  };
  const Case cases[] = {
      {"a stop in the hold", false, 100, true, false, Departure::Whole},
      {"a stop before the line carried it", false, 11, true, false, Departure::Partly},
      {"a stop once the line carried it", false, 12, true, false, Departure::Whole},
      {"a lost line in the hold", true, 100, true, false, Departure::Whole},
      {"a lost line before the line carried it", true, 5, true, false, Departure::Partly},
      {"a stop while the driver holds the bytes", false, 100, false, false, Departure::Partly},
      {"a line that fails as the write goes", true, 0, true, true, Departure::Partly},
  };
  for (const Case& c : cases) {
    LinkFixture f;
    link::RequestQueue queue{f.line, f.clock};
    f.port.takesWrites = c.portTakes;
    if (c.failsAsItWrites)
      f.port.respond([&f](const Bytes&) -> std::optional<Bytes> {
        f.port.fail(u"unplugged");
        return std::nullopt;
      });
    std::vector<link::Result> results;
    const auto keep = [&results](const link::Result& r) { results.push_back(r); };
    queue.submit(RequestQueueTest::write(link::AlarmMsg, 300), keep);
    queue.submit(RequestQueueTest::write(link::MsgSend, 200), keep);
    f.clock.advance(c.at);
    if (c.lineLost && !c.failsAsItWrites) f.port.fail(u"unplugged");
    if (!c.lineLost) queue.stop();
    ASSERT_EQ(results.size(), 2u) << c.what;
    EXPECT_EQ(results[0].outcome, c.lineLost ? Outcome::LineLost : Outcome::Stopped) << c.what;
    EXPECT_EQ(results[0].departure, c.expected) << c.what;
    EXPECT_EQ(results[1].departure, Departure::NotSent) << c.what;
  }
}

TEST_F(RequestQueueTest, AStopEndsEverythingAndASubmitterMayStopFromItsOwnResult) {
  queue.submit(read(link::Alarm), [this](const link::Result& r) {
    told.push_back({clock.now(), r});
    queue.stop();
  });
  queue.submit(read(link::MsgV), record());
  queue.submit(write(link::ChannelMask, 250), record());
  port.feedAt(10, replyFrame(link::Alarm, {3, 5}));
  clock.advance(5000);
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[0].result.outcome, Outcome::Answered);
  EXPECT_EQ(told[1].result.outcome, Outcome::Stopped);
  EXPECT_EQ(told[2].result.outcome, Outcome::Stopped);
  EXPECT_EQ(port.sent.size(), 1u);
  EXPECT_TRUE(queue.idle());
}

TEST_F(RequestQueueTest, ASubmitterMayQueueTheNextRequestFromItsResult) {
  port.respond([](const Bytes& request) -> std::optional<Bytes> { return replyFrame(request[8], {0}); });
  int chained = 0;
  std::function<void(const link::Result&)> next = [&](const link::Result&) {
    if (++chained < 3) queue.submit(read(link::WndCft), next);
  };
  queue.submit(read(link::WndCft), next);
  clock.advance(1000);
  EXPECT_EQ(chained, 3);
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 115, 230}));
}

}  // namespace
}  // namespace rx::test
