// The alarm table read and written over a line or a module that misbehaves: each
// scenario names its fault and what the tool must make of it.
#include <map>

#include <QTest>

#include "tests/e2e/channel_page.h"
#include "tests/e2e/channel_states.h"
#include "tests/e2e/table_lines.h"
#include "tests/support/bytes.h"

namespace rx::e2e {
namespace {

constexpr int FaultySequenceMs = 60000;
constexpr int LateSequenceMs = 90000;  // a read every 1.8 s

struct QueryFaultTest : ChannelPage {
  // The reads of the query-all as the module got them: all but the handshake.
  std::vector<LoggedFrame> reads() const {
    std::vector<LoggedFrame> r = traffic().requests();
    if (!r.empty()) r.erase(r.begin());
    return r;
  }
  static std::size_t distinct(const std::vector<LoggedFrame>& frames) {
    std::map<Bytes, int, test::BytesLess> seen;
    for (const LoggedFrame& f : frames) ++seen[f.bytes];
    return seen.size();
  }
};

// Expected: each dropped answer costs one resend 1600 ms after its read; the query
// completes without its give-up message and the table holds the module's state.
TEST_F(QueryFaultTest, EveryFifthAnswerDroppedQueryAllCompletesByResendsAndTheTableIsRight) {
  const sim::ModuleState state = variedChannels();
  connectTo(state, {.dropEvery = 5});
  queryAll(FaultySequenceMs);
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(state)));

  const std::vector<LoggedFrame> r = reads();
  EXPECT_EQ(distinct(r), 27u);
  EXPECT_GE(r.size(), 27u + 5u) << "a resend for every dropped answer";
  for (std::size_t k = 1; k < r.size(); ++k) {
    if (r[k].bytes == r[k - 1].bytes) {
      EXPECT_GE(r[k].ms - r[k - 1].ms, 1550) << "resent before the time-out";
    }
  }
}

// Expected: every answer comes after its read's 1600 ms time-out has sent it again,
// so a read may be answered twice, and the handshake's resends are answered late too;
// every answer is decoded by its own command and channel, and once the line is quiet
// the table holds exactly the module's state, with no give-up message.
TEST_F(QueryFaultTest, AnswersLaterThanTheTimeOutTheLateDuplicatesLeaveTheTableRight) {
  const sim::ModuleState state = variedChannels();
  connectTo(state, {.delay = std::chrono::milliseconds(1600)});

  queryAll(LateSequenceMs);
  const auto quiet = [this] {
    const Traffic t = traffic();
    return t.replies().size() == t.requests().size();
  };
  // The module answers one request at a time, each 1600 ms late, so its answers lag
  // further behind the query with every resend.
  ASSERT_TRUE(QTest::qWaitFor(quiet, 40000));
  QTest::qWait(300);  // the last answer's frame gap
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(state)));
  const std::vector<LoggedFrame> r = reads();
  EXPECT_EQ(distinct(r), 27u);
  EXPECT_GT(r.size(), 27u) << "no read was resent, so no answer came late";
  EXPECT_TRUE(unlocked());
}

struct AnswerForm {
  const char* name;
  sim::FaultOptions faults;
  // What a message shorter than eight characters runs on into: the frame carries no
  // length, so its text reaches to the last byte received.
  const char16_t* tail;
};

void PrintTo(const AnswerForm& a, std::ostream* os) { *os << a.name; }

struct AnswerFormTest : QueryFaultTest, ::testing::WithParamInterface<AnswerForm> {};

// Expected, by the receive rules: each answer makes one frame, decoded from its fixed
// positions; no read is resent and the table holds the module's state, but for the
// tail a message shorter than eight characters picks up.
TEST_P(AnswerFormTest, EachAnswerIsOneFrameNoReadIsResentAndTheTableIsRight) {
  sim::ModuleState state = fullMessages();
  state.channels[0].message = u"DI1报警";
  connectTo(state, GetParam().faults);
  queryAll();
  sim::ModuleState shown = state;
  shown.channels[0].message += GetParam().tail;
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(shown)));
  EXPECT_EQ(reads().size(), 27u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerFormTest,
    ::testing::Values(
        // Three pieces 30 ms apart: assembled, nothing picked up.
        AnswerForm{"SplitWithShortGaps", {.split = true}, u""},
        // Sent twice without a pause: one frame whose first answer counts, and ends where
        // the second copy's preamble begins, so nothing of the copy is picked up.
        AnswerForm{"TwoBackToBack", {.doubled = true}, u""},
        // Padded with zeros to 150 bytes: bytes past index 100 squeezed into it, the text
        // runs on into the zeros, which show as U+FFFD.
        AnswerForm{"PaddedTo150Bytes", {.longReply = true}, u"\uFFFD\uFFFD\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EchoForm {
  const char* name;
  bool doubled;
  bool padded;
};

void PrintTo(const EchoForm& e, std::ostream* os) { *os << e.name; }

struct AcknowledgedWritesTest : QueryFaultTest, ::testing::WithParamInterface<EchoForm> {};

// Expected: the module's echo of each write, however it comes, is taken for no answer:
// the set-all sends every marked group once, in its order, skipping none; every change
// reaches the module, no message is shown and the table still shows what was typed.
TEST_P(AcknowledgedWritesTest, DuringSetAllNoStepSkippedAndEveryChangeReachesTheModule) {
  const sim::ModuleState before = fullMessages();
  connectTo(before, {.doubled = GetParam().doubled, .longReply = GetParam().padded, .ackWrites = true});
  queryAll();
  ASSERT_TRUE(sameTable(shownTable(views.main()), tableOf(before)));
  const sim::ModuleState after = editEveryKind(before);
  const std::size_t requestsBefore = traffic().requests().size();

  setAll();
  EXPECT_TRUE(QTest::qWaitFor([&] { return module().state() == after; }, SequenceMs));
  EXPECT_TRUE(sameTable(tableOf(module().state()), tableOf(after))) << "in the module";
  QTest::qWait(400);  // the last echo's frame gap
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(after))) << "on screen";

  // Command and, where it has one, channel code of every write, in order.
  std::vector<std::pair<int, int>> writes;
  const std::vector<LoggedFrame> all = traffic().requests();
  for (std::size_t k = requestsBefore; k < all.size(); ++k) {
    const Bytes& b = all[k].bytes;
    writes.emplace_back(b[8], b[8] == 4 || b[8] == 5 ? b[10] : 0);
  }
  const std::vector<std::pair<int, int>> expected{{3, 0},   {4, '1'}, {4, '6'}, {4, 'C'}, {5, '4'},
                                                  {5, '6'}, {5, 'B'}, {6, 0},   {7, 0},   {10, 0}};
  EXPECT_EQ(writes, expected);
  EXPECT_EQ(traffic().replies().size(), traffic().requests().size()) << "every write echoed";
}

INSTANTIATE_TEST_SUITE_P(
    Echoes, AcknowledgedWritesTest,
    ::testing::Values(EchoForm{"AsSent", false, false}, EchoForm{"Doubled", true, false},
                      EchoForm{"PaddedTo150Bytes", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx::e2e
