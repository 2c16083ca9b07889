// Reading the whole configuration: the click, 27 reads in order, each after the answer
// to the one before, the time-out with its resends and the give-up message, progress,
// and the finish.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "tests/channels/exchange_bench.h"

namespace rx::test {
namespace {

const Text Messages[12] = {u"\u9AD8\u4E2D",
                           u"DI2报警",
                           u"",
                           u"一二三四五六七八",
                           u"AI1超上限",
                           u"a",
                           u"b",
                           u"c",
                           u"d",
                           u"e",
                           u"f",
                           u"末"};

struct Routing {
  std::uint8_t bData;
  int enabled;
  const char16_t* relay;
  std::vector<int> numbers;  // number 1 first
};
const Routing Routings[12] = {
    {0x80, 1, u"无", {0, 0, 0, 0, 0}},      {0x01, 0, u"无", {1, 0, 0, 0, 0}},
    {0x22, 0, u"继电器1", {0, 1, 0, 0, 0}}, {0x44, 0, u"继电器2", {0, 0, 1, 0, 0}},
    {0xE3, 1, u"继电器3", {1, 1, 0, 0, 0}}, {0x7F, 0, u"继电器3", {1, 1, 1, 1, 1}},
    {0x9F, 1, u"无", {1, 1, 1, 1, 1}},      {0x00, 0, u"无", {0, 0, 0, 0, 0}},
    {0x10, 0, u"无", {0, 0, 0, 0, 1}},      {0x08, 0, u"无", {0, 0, 0, 1, 0}},
    {0xA4, 1, u"继电器1", {0, 0, 1, 0, 0}}, {0xC2, 1, u"继电器2", {0, 1, 0, 0, 0}},
};

const Bytes Thresholds{32, 0, 26, 51, 128, 254, 1, 13};
const Text ThresholdTexts[8] = {u"1.3", u"0.0", u"1.0", u"2.0", u"5.0", u"9.9", u"0.0", u"0.5"};

// The 27 reads in the order of the steps.
std::vector<Bytes> readsInOrder() {
  std::vector<Bytes> reads{readRequest(link::Alarm)};
  const char* codes = "123456789ABC";
  for (int i = 0; i < 12; ++i) reads.push_back(readRequest(link::AlarmMsg, codes[i]));
  for (int i = 0; i < 12; ++i) reads.push_back(readRequest(link::MsgSend, codes[i]));
  reads.push_back(readRequest(link::MsgV));
  reads.push_back(readRequest(link::WndCft));
  return reads;
}

// The module's answer to a read, in the reply layouts.
Bytes answerTo(const Bytes& request) {
  const std::uint8_t command = request[8];
  const std::uint8_t code = request.size() > 10 ? request[10] : 0;
  const int channel = config::channelOfCode(code).value_or(0);
  switch (command) {
    case link::Alarm:
      return replyFrame(link::Alarm, {12, 30});
    case link::AlarmMsg: {
      Bytes payload{code};
      const Bytes units = unitBytes(Messages[channel]);
      append(payload, units);
      return replyFrame(link::AlarmMsg, payload);
    }
    case link::MsgSend:
      return replyFrame(link::MsgSend, {code, Routings[channel].bData});
    case link::MsgV: {
      Bytes payload{0x05};
      append(payload, Thresholds);
      return replyFrame(link::MsgV, payload);
    }
    default:
      return replyFrame(link::WndCft, {52});
  }
}

struct QueryAllTest : ExchangeBench, ::testing::Test {
  // How many times each read has been asked for so far.
  std::map<Bytes, int, BytesLess> asked;

  // A module that answers each read 10 ms after it, except as told: answerSend gives,
  // for the n-th send (from 1) of a read, how late its answer comes, or nothing.
  void module(std::function<std::optional<std::int64_t>(const Bytes&, int)> answerSend = {}) {
    fake.port.respond(
        [this, answerSend](const Bytes& request) -> std::optional<Bytes> {
          const int n = ++asked[request];
          const std::optional<std::int64_t> delay = answerSend ? answerSend(request, n) : 10;
          if (delay) fake.port.feedAt(fake.clock.now() + *delay, answerTo(request));
          return std::nullopt;
        },
        0);
  }

  // The operator's own values everywhere, all marked.
  void fillTable() {
    for (TextBox& message : table.messageFields) message.setText(u"旧");
    for (TextBox& threshold : table.thresholdFields) threshold.setText(u"1.1");
    table.alarmCount.setText(u"9");
    table.alarmInterval.setText(u"99");
    table.windowCoefficient.setText(u"0.2");
    for (int i = 0; i < 12; ++i) {
      table.enabledBoxes[i].setValue(1);
      for (CheckBox* box : table.channel(i).numberBoxes) box->setValue(1);
      table.relayBoxes[i].setText(u"继电器2");
    }
    for (ComboBox& level : table.levelBoxes) level.setText(u"低");
    table.markAll(true);
  }

  // Every field as the click leaves it: unchecked, "无", empty, "高".
  void expectResetTable() {
    for (int i = 0; i < 12; ++i) {
      const channels::AlarmChannel row = table.channel(i);
      EXPECT_EQ(row.enabledBox.value(), 0) << i;
      for (CheckBox* box : row.numberBoxes) EXPECT_EQ(box->value(), 0) << i;
      EXPECT_EQ(row.relayBox.text(), u"无") << i;
      EXPECT_EQ(row.messageField.text(), u"") << i;
    }
    for (const TextBox& threshold : table.thresholdFields) EXPECT_EQ(threshold.text(), u"");
    EXPECT_EQ(table.alarmCount.text(), u"");
    EXPECT_EQ(table.alarmInterval.text(), u"");
    EXPECT_EQ(table.windowCoefficient.text(), u"");
    for (ComboBox& level : table.levelBoxes) EXPECT_EQ(level.text(), u"高");
  }

  // The table as the module answers it.
  void expectModulesTable() {
    EXPECT_EQ(table.alarmCount.text(), u"12");
    EXPECT_EQ(table.alarmInterval.text(), u"30");
    for (int i = 0; i < 12; ++i) {
      const channels::AlarmChannel row = table.channel(i);
      EXPECT_EQ(row.messageField.text(), Messages[i]) << i;
      EXPECT_EQ(row.enabledBox.value(), Routings[i].enabled) << i;
      EXPECT_EQ(row.relayBox.text(), Routings[i].relay) << i;
      std::vector<int> numbers;
      for (CheckBox* box : row.numberBoxes) numbers.push_back(box->value());
      EXPECT_EQ(numbers, Routings[i].numbers) << i;
    }
    const Text levels[] = {u"高", u"低", u"高", u"低"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(table.levelBoxes[k].text(), levels[k]) << k;
    for (int k = 0; k < 8; ++k) EXPECT_EQ(table.thresholdFields[k].text(), ThresholdTexts[k]) << k;
    EXPECT_EQ(table.windowCoefficient.text(), u"2.0");
  }

  // The bar's values when every read is sent once, plus each resend's share again.
  static std::vector<int> progress(const std::multiset<int>& resentSteps) {
    std::vector<int> values;
    const auto show = [&values](int value) {
      if (values.empty() || values.back() != value) values.push_back(value);
    };
    int count = 0;
    for (int step = 100; step >= 75; --step) {
      const int sends = (step == 100 ? 0 : 1) + static_cast<int>(resentSteps.count(step));
      for (int k = 0; k < sends; ++k) show(std::min(count += 3, 100));
    }
    show(100);
    show(0);
    return values;
  }
};

TEST_F(QueryAllTest, TheClickResetsTheTableLocksTheWindowAndAsksForCountAndInterval) {
  fillTable();
  recordBar();
  press(table.queryAllButton);
  EXPECT_EQ(sentFrames(), std::vector<Bytes>{readRequest(link::Alarm)});
  expectResetTable();
  EXPECT_TRUE(allColoured(UnchangedColour));
  EXPECT_TRUE(locked());
  EXPECT_TRUE(wait.visible());
  EXPECT_EQ(wait.owner(), &main);
  EXPECT_TRUE(wait.progressTimer->enabled());
  EXPECT_EQ(wait.progress(), 0);
  EXPECT_EQ(wait.progressBar.value(), 0);
}

TEST_F(QueryAllTest, AModuleThatAnswersEverythingFillsTheWholeTable) {
  module();
  fillTable();
  recordBar();
  press(table.queryAllButton);
  // Each exchange: the answer 10 ms after the read, the frame gap, then the 5 ms step.
  const std::int64_t finish = 27 * 115;
  fake.clock.advanceTo(start + finish - 1);
  EXPECT_EQ(wait.progressBar.value(), 100);
  EXPECT_TRUE(wait.visible());
  EXPECT_TRUE(locked());
  while (wait.captionStep() != 5) wait.captionTimer->tick();  // the caption animation somewhere in its round
  fake.clock.advanceTo(start + finish);

  EXPECT_EQ(sentFrames(), readsInOrder());
  std::vector<std::int64_t> times;
  for (std::int64_t k = 0; k < 27; ++k) times.push_back(115 * k);
  EXPECT_EQ(sendTimes(), times);
  expectModulesTable();
  EXPECT_TRUE(allColoured(UnchangedColour));
  EXPECT_EQ(barValues, progress({}));
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(wait.visible());
  EXPECT_EQ(wait.captionStep(), 0);
  EXPECT_EQ(wait.progress(), 100);
  fake.clock.advance(5000);
  EXPECT_EQ(fake.port.sent.size(), 27u);
  EXPECT_TRUE(fake.boxes.shown.empty());
}

TEST_F(QueryAllTest, ASilentModuleGetsThreeSendsThenTheMessage) {
  fillTable();
  press(table.queryAllButton);
  std::int64_t shownAt = -1;
  fake.boxes.expect(u"无正确的返回信息，请确认连接及模块正确后，重新点“查询”按钮。", IdOk, [&] {
    shownAt = fake.clock.now() - start;
    EXPECT_TRUE(locked());
  });
  fake.clock.advance(4810 + 5);
  // Each time-out lets the 5 ms step timer send again.
  EXPECT_EQ(shownAt, 4810);
  EXPECT_EQ(fake.boxes.shown.back().flags, MbOk);
  EXPECT_EQ(fake.boxes.shown.back().title, AppTitle);
  EXPECT_EQ(sentFrames(), std::vector<Bytes>(3, readRequest(link::Alarm)));
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 1605, 3210}));
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(wait.visible());
  EXPECT_EQ(wait.progressBar.value(), 0);
  expectResetTable();
  EXPECT_TRUE(allColoured(UnchangedColour));
  fake.clock.advance(5000);
  EXPECT_EQ(fake.port.sent.size(), 3u);
}

TEST_F(QueryAllTest, AMissingAnswerHasItsReadSentAgainAfter1600Ms) {
  const Bytes missed = readRequest(link::MsgSend, '3');  // step 85
  module([&](const Bytes& request, int n) -> std::optional<std::int64_t> {
    if (request == missed && n == 1) return std::nullopt;
    return 10;
  });
  recordBar();
  press(table.queryAllButton);
  fake.clock.advance(10'000);

  std::vector<Bytes> expected = readsInOrder();
  expected.insert(expected.begin() + 16, missed);
  EXPECT_EQ(sentFrames(), expected);
  const std::vector<std::int64_t> times = sendTimes();
  EXPECT_EQ(times[16] - times[15], 1600 + 5);
  expectModulesTable();
  EXPECT_EQ(barValues, progress({85}));
  EXPECT_TRUE(unlocked());
}

// While a read waits for its answer again, the dialog says it is retrying and how often
// so far; the next sequence starts without the note.
TEST_F(QueryAllTest, TheDialogSaysWhileAReadIsSentAgain) {
  const Bytes missed = readRequest(link::MsgSend, '3');  // step 85
  module([&](const Bytes& request, int n) -> std::optional<std::int64_t> {
    if (request == missed && n <= 2) return std::nullopt;
    return 10;
  });
  std::vector<Text> notes;
  wait.retryNote.viewChanged.connect([&] { notes.push_back(wait.retryNote.caption()); });
  press(table.queryAllButton);
  fake.clock.advance(10'000);
  ASSERT_GE(notes.size(), 3u);
  EXPECT_EQ(notes[notes.size() - 3], u"无应答，重试中（第 1 次）");
  EXPECT_EQ(notes[notes.size() - 2], u"无应答，重试中（第 2 次）");
  EXPECT_EQ(notes.back(), u"") << "the note goes with the dialog";
  expectModulesTable();
}

// Both answers move the query on, so two reads are then in flight; every read still
// goes out once, and every answer is decoded by the channel it names.
TEST_F(QueryAllTest, ALateAnswerAfterAResendStillLeavesTheWholeTable) {
  const Bytes late = readRequest(link::AlarmMsg, '6');  // step 94
  module([&](const Bytes& request, int n) -> std::optional<std::int64_t> {
    if (request == late && n == 1) return 1750;
    return 300;
  });
  press(table.queryAllButton);
  fake.clock.advance(30'000);

  std::vector<Bytes> expected = readsInOrder();
  expected.insert(expected.begin() + 7, late);
  EXPECT_EQ(sentFrames(), expected);
  expectModulesTable();
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(wait.visible());
  EXPECT_TRUE(fake.boxes.shown.empty());
}

// The late answer comes just after the resend: moving on at once would put the next
// read into the resend's frame at the module, which ends a frame only after 100 ms of
// silence, and that read would be lost. It waits until the line has been quiet.
TEST_F(QueryAllTest, ALateAnswerRightAfterAResendDoesNotSendIntoTheResendsFrame) {
  const Bytes late = readRequest(link::AlarmMsg, '6');  // step 94
  module([&](const Bytes& request, int n) -> std::optional<std::int64_t> {
    if (request == late && n == 1) return 1590;
    if (request == late) return std::nullopt;  // one answer for both sends, as lines lose some
    return 10;
  });
  press(table.queryAllButton);
  fake.clock.advance(30'000);

  const std::vector<std::int64_t> times = sendTimes();
  const std::vector<Bytes> frames = sentFrames();
  for (std::size_t k = 1; k < times.size(); ++k) {
    const std::int64_t lineMs = (static_cast<std::int64_t>(frames[k - 1].size()) * 10000 + 9599) / 9600;
    EXPECT_GE(times[k] - times[k - 1], link::FrameGapMs + lineMs) << "read " << k;
  }
  std::vector<Bytes> expected = readsInOrder();
  expected.insert(expected.begin() + 7, late);
  EXPECT_EQ(frames, expected);
  expectModulesTable();
  EXPECT_TRUE(unlocked());
  EXPECT_TRUE(fake.boxes.shown.empty());
}

TEST_F(QueryAllTest, ResendsMayTakeTheCountPast100WhileTheBarStopsThere) {
  module([](const Bytes& request, int n) -> std::optional<std::int64_t> {
    const bool early = request[8] == link::AlarmMsg && request[10] <= '9';  // steps 99..91
    if (early && n == 1) return std::nullopt;
    return 10;
  });
  recordBar();
  int highest = 0;
  wait.progressBar.viewChanged.connect(
      [&] { highest = std::max<int>(highest, wait.progress()); });
  press(table.queryAllButton);
  fake.clock.advance(30'000);
  EXPECT_EQ(highest, 102);
  EXPECT_EQ(barValues, progress({99, 98, 97, 96, 95, 94, 93, 92, 91}));
  EXPECT_EQ(fake.port.sent.size(), 27u + 9u);
  expectModulesTable();
}

// An answer naming no channel answers no read: the read is sent again, three sends in
// all, then the query gives up with its message; nothing of that answer shows.
TEST_F(QueryAllTest, AnAnswerNamingNoChannelAnswersNoRead) {
  fake.port.respond(
      [](const Bytes& request) -> std::optional<Bytes> {
        if (request == readRequest(link::AlarmMsg, '3')) return replyFrame(link::AlarmMsg, {0x00, 0x4E, 0x2D});
        return answerTo(request);
      },
      10);
  fake.boxes.expect(u"无正确的返回信息，请确认连接及模块正确后，重新点“查询”按钮。");
  press(table.queryAllButton);
  fake.clock.advance(20'000);
  std::vector<Bytes> expected = readsInOrder();
  expected.resize(4);
  expected.insert(expected.end(), 2, readRequest(link::AlarmMsg, '3'));
  EXPECT_EQ(sentFrames(), expected);
  EXPECT_EQ(table.messageFields[2].text(), u"");
  EXPECT_FALSE(table.marks.known({config::Field::Message, 2}));
  EXPECT_TRUE(unlocked());
}

// The time-out ends as an answer arrives: a field rule's message box opened by the
// answer may stay open for any time without the read being sent again or the query
// giving up, and the query goes on one step once it is closed.
TEST_F(QueryAllTest, AMessageBoxOpenedByAnAnswerHoldsTheQueryWithoutATimeOut) {
  fake.port.respond(
      [](const Bytes& request) -> std::optional<Bytes> {
        if (request == readRequest(link::MsgV))
          return replyFrame(link::MsgV, {0x05, 32, 0, 26, 51, 128, 254, 1, 255});
        return answerTo(request);
      },
      10);
  std::size_t sentWhileOpen = 0;
  fake.boxes.expect(u"输入数据超出范围！", IdOk, [&] {
    const std::size_t before = fake.port.sent.size();
    fake.clock.advance(10'000);
    sentWhileOpen = fake.port.sent.size() - before;
  });
  press(table.queryAllButton);
  fake.clock.advance(26 * 115);  // the MsgV answer comes and its box opens
  EXPECT_EQ(sentWhileOpen, 0u);
  fake.clock.advance(1000);
  EXPECT_EQ(sentFrames(), readsInOrder());
  EXPECT_EQ(fake.port.sent.back().time - fake.port.sent[25].time, 10'000 + 115);
  EXPECT_EQ(table.thresholdFields[7].text(), u"");
  EXPECT_EQ(table.windowCoefficient.text(), u"2.0");
  EXPECT_TRUE(unlocked());
  EXPECT_EQ(fake.boxes.shown.size(), 1u) << "no give-up message";
}

// An answer that comes while the give-up message is open is no answer of anything:
// nothing more goes out, the query ends when the message closes, and no time-out ticks
// into the sequence that follows.
TEST_F(QueryAllTest, AfterGivingUpNoTimeOutReachesTheNextSequence) {
  press(table.queryAllButton);
  fake.boxes.expect(u"无正确的返回信息，请确认连接及模块正确后，重新点“查询”按钮。", IdOk, [&] {
    answer(link::Alarm, {3, 5});
    fake.clock.advance(5);
    EXPECT_EQ(fake.port.sent.size(), 3u);
    EXPECT_TRUE(locked());
  });
  fake.clock.advance(5000);
  ASSERT_TRUE(unlocked());
  ASSERT_FALSE(wait.visible());

  // A set-all of all twelve messages: 500 ms to its first step, 300 ms a message.
  for (TextBox& message : table.messageFields) message.typeText(u"火");
  press(table.setAllButton);
  const std::int64_t end = 500 + 12 * 300 + 15 * 5;
  fake.clock.advanceTo(start + end - 1);
  EXPECT_TRUE(wait.visible());
  EXPECT_TRUE(locked());
  fake.clock.advanceTo(start + end);
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(wait.visible());
}

}  // namespace
}  // namespace rx::test
