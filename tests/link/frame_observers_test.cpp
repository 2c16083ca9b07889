// Every frame crossing the line is reported to the link's observers.
#include <gtest/gtest.h>

#include <vector>

#include "link/frame.h"
#include "tests/link/link_fixture.h"

namespace rx::test {
namespace {

// Holds its own copy of the bytes, so a test can look at them after the observer has returned.
struct Report {
  Bytes bytes;
  std::int64_t time;
  link::Verdict verdict;
  bool cut;
};

struct FrameObserversTest : LinkFixture, ::testing::Test {
  std::vector<Report> received;
  std::vector<Report> sent;
  ScopedConnection receiving = line.observers.received.connect([this](const link::ReceivedFrame& f) {
    received.push_back({Bytes(f.bytes.begin(), f.bytes.end()), f.time.count(), f.verdict, f.cut});
  });
  ScopedConnection sending = line.observers.sent.connect([this](const link::SentFrame& f) {
    // A sent frame brings no verdict or cut; these two values just fill the shared Report.
    sent.push_back({Bytes(f.bytes.begin(), f.bytes.end()), f.time.count(), link::Verdict::Accepted, false});
  });
};

TEST_F(FrameObserversTest, AReceivedFrameIsReportedOnceWithItsVerdict) {
  Bytes wrongPreamble = replyFrame(link::SoftVer, {'1'});
  wrongPreamble[0] = 0x00;
  // 140 payload bytes after a 10-byte head make 150, more than the 101 the receiver keeps.
  Bytes overlong = replyFrame(link::SoftVer, Bytes(140, 0x41));
  struct Case {
    const char* name;
    Bytes frame;
    link::Verdict verdict;
    bool cut;
  };
  const Case cases[] = {
      {"answer", replyFrame(link::SoftVer, {'1'}), link::Verdict::Accepted, false},
      {"handshake", replyFrame(link::Alarm, {}), link::Verdict::Accepted, false},
      {"preamble", wrongPreamble, link::Verdict::WrongPreamble, false},
      {"op byte", replyFrame(link::SoftVer, {'1'}, link::OpSet), link::Verdict::WrongOp, false},
      {"command", replyFrame(link::Relay, {}), link::Verdict::UnknownCommand, false},
      {"overlong", overlong, link::Verdict::Accepted, true},
  };
  for (const Case& c : cases) {
    received.clear();
    port.feed(c.frame);
    // The bytes arrive together, so the frame ends one gap from now. The time is taken before
    // advance() moves the clock well past that point.
    const std::int64_t end = clock.now() + link::FrameGapMs;
    clock.advance(500);
    ASSERT_EQ(received.size(), 1u) << c.name;
    const Report& r = received[0];
    EXPECT_EQ(r.verdict, c.verdict) << c.name;
    EXPECT_EQ(r.cut, c.cut) << c.name;
    EXPECT_EQ(r.time, end) << c.name;
    // An 11-byte answer is kept whole, the 150-byte one as 101. Index 100 is left out of the
    // comparison below because the bytes beyond the first hundred overwrite one another there.
    const std::size_t kept = std::min<std::size_t>(c.frame.size(), 101);
    ASSERT_EQ(r.bytes.size(), kept) << c.name;
    EXPECT_TRUE(std::equal(r.bytes.begin(), r.bytes.begin() + std::min<std::size_t>(kept, 100),
                           c.frame.begin()))
        << c.name;
  }
  EXPECT_TRUE(sent.empty());
}

TEST_F(FrameObserversTest, ASentFrameIsReportedAsWrittenAndAClosedPortReportsNothing) {
  // Moves the clock off zero, so a time stamp left at zero would show.
  clock.advance(42);
  tx.send({link::WndCft, link::OpQuery});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].bytes, port.sent.at(0).bytes);
  EXPECT_EQ(sent[0].time, 42);
  // The count staying at 1 after this shows that a send on a closed port reaches no observer.
  port.closePort();
  tx.send({link::WndCft, link::OpQuery});
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(FrameObserversTest, AnObserverThatLeftHearsNothingMore) {
  // Both directions are tried after leaving: one send, and one reply with time enough for its
  // frame to end.
  receiving.disconnect();
  sending.disconnect();
  tx.send({link::WndCft, link::OpQuery});
  port.feed(replyFrame(link::SoftVer, {'1'}));
  clock.advance(500);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(port.sent.size(), 1u) << "the link itself goes on";
}

}  // namespace
}  // namespace rx::test
