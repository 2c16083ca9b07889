// The alarm table read and written over a line or a module that misbehaves: each
// scenario names its fault and what the tool must make of it.
#include <map>

#include <QLineEdit>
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
// A module that answers only after the time-out has each read sent again, and its answers
// fall further behind with every resend: the query gives up and says so, and what it
// shows is what the module holds, never an answer taken for another read.
TEST_F(QueryFaultTest, AnswersLaterThanTheTimeOutGiveUpWithoutAWrongValue) {
  const sim::ModuleState state = variedChannels();
  connectTo(state, {.delay = std::chrono::milliseconds(1600)});
  boxes.expect(u"无正确的返回信息，请确认连接及模块正确后，重新点“查询”按钮。");
  queryAll(LateSequenceMs);
  EXPECT_TRUE(boxes.allAnswered());
  EXPECT_EQ(field("alarmCountField").text(), QString::number(state.alarmCount));
  for (int i = 0; i < 12; ++i) {
    const QString shown = field("messageField", i).text();
    EXPECT_TRUE(shown.isEmpty() || shown == QString::fromStdU16String(state.channels[i].message)) << i;
  }
  EXPECT_GT(reads().size(), distinct(reads())) << "a read was sent again";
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
        AnswerForm{"TwoBackToBack", {.doubled = true}, u""}),
    [](const auto& info) { return std::string(info.param.name); });

// A message answer padded with zeros to 150 bytes is longer than a message answer can
// be: it is refused and asked for again, like a garbled one, and the query gives up
// rather than show the padding as text.
TEST_F(QueryFaultTest, AnswersPaddedPastTheirLengthAreRefusedAndNothingIsInvented) {
  connectTo(fullMessages(), {.longReply = true});
  boxes.expect(u"无正确的返回信息，请确认连接及模块正确后，重新点“查询”按钮。");
  queryAll();
  EXPECT_TRUE(boxes.allAnswered());
  EXPECT_EQ(reads().size(), 4u) << "the count and interval once, DI1's message three times";
  EXPECT_EQ(field("messageField", 0).text(), QString());
}

struct EchoForm {
  const char* name;
  bool doubled;
};

void PrintTo(const EchoForm& e, std::ostream* os) { *os << e.name; }

struct AcknowledgedWritesTest : QueryFaultTest, ::testing::WithParamInterface<EchoForm> {};

// Expected: the module's echo of each write, however it comes, is taken for no answer:
// the set-all sends every marked group once, in its order, skipping none; every change
// reaches the module, no message is shown and the table still shows what was typed.
TEST_P(AcknowledgedWritesTest, DuringSetAllNoStepSkippedAndEveryChangeReachesTheModule) {
  const sim::ModuleState before = fullMessages();
  connectTo(before, {.doubled = GetParam().doubled, .ackWrites = true});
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
    ::testing::Values(EchoForm{"AsSent", false}, EchoForm{"Doubled", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx::e2e
