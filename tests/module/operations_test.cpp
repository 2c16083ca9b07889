// The operations on one module, against the simulator's protocol core on the virtual
// clock: what each sends and when, what it reads, and how each fault ends it.
#include <gtest/gtest.h>

#include <array>

#include "config/read_requests.h"
#include "link/frame.h"
#include "module/configuration_read.h"
#include "module/configuration_write.h"
#include "module/handshake.h"
#include "module/numbers_read.h"
#include "module/numbers_write.h"
#include "module/single_requests.h"
#include "sim/factory_defaults.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

using module::Failure;

// One simulated module on a fake port, with a session to run operations on. Tests build a fresh
// one per case, so the clock starts at 0 and send times can be read as times from the start of the
// operation. The port is opened in the constructor because the operations are started straight
// away.
struct Operations {
  explicit Operations(sim::FaultOptions faults = {}, sim::ModuleState state = sim::factoryDefaults())
      : line(fake, faults, std::move(state)) {
    fake.port.openPort();
  }
  // The order of these members matters: line and session are both built from fake, so it has to be
  // constructed before them and destroyed after them.
  FakePlatform fake;
  ModuleLine line;
  module::Session session{fake.port, fake.clock, fake.wallClock};

  std::vector<std::int64_t> sendTimes() const {
    std::vector<std::int64_t> times;
    for (const auto& s : fake.port.sent) times.push_back(s.time);
    return times;
  }
  // Runs a whole configuration read and hands back its result. The callback fires while the clock
  // is advanced, so 60 s of virtual time leaves room for the retries of a faulty line. A read that
  // never ends is reported with EXPECT, since ASSERT cannot be used in a function that returns a
  // value, and a default result is returned.
  module::ConfigurationRead readAll() {
    std::optional<module::ConfigurationRead> read;
    module::readConfiguration(session, {}, [&](const module::ConfigurationRead& r) { read = r; });
    fake.clock.advance(60000);
    EXPECT_TRUE(read.has_value());
    return read.value_or(module::ConfigurationRead{});
  }
};

// A module whose settings the read tests can recognise. Channel 0's message is left at the factory
// default, which the fault test relies on; 0x05 sets bits 0 and 2 of channel 2's number set.
sim::ModuleState sampleState() {
  sim::ModuleState state = sim::factoryDefaults();
  state.alarmCount = 7;
  state.alarmIntervalMinutes = 30;
  state.channels[1].message = u"DI2报警";
  state.channels[2] = {u"", 3, 0x05, true};
  state.thresholds = {100, 110, 120, 130, 10, 20, 30, 40};
  state.phoneNumbers[1] = "18612345678";
  return state;
}

TEST(ModuleHandshake, AnsweredSilentAndAfterAStaleReply) {
  {
    Operations op;
    std::optional<Failure> ended;
    module::handshake(op.session, [&](Failure f) { ended = f; });
    op.fake.clock.advance(6000);
    EXPECT_EQ(ended, Failure::None);
    // The clock ran for 6 s, yet one frame went out: an answered handshake is not repeated.
    EXPECT_EQ(op.fake.port.sent.size(), 1u);
  }
  {
    sim::FaultOptions silent;
    // Dropping every 1st reply drops them all, which is how these tests make a silent module.
    silent.dropEvery = 1;
    Operations op(silent);
    std::optional<std::int64_t> endedAt;
    Failure failure = Failure::None;
    module::handshake(op.session, [&](Failure f) {
      failure = f;
      endedAt = op.fake.clock.now();
    });
    op.fake.clock.advance(10000);
    EXPECT_EQ(failure, Failure::NoAnswer);
    EXPECT_EQ(endedAt, 5000);
    // The handshake is repeated every 800 ms until it gives up at 5000 ms. The seventh goes at 6 *
    // 800 = 4800; an eighth would be due at 5600, after the end.
    EXPECT_EQ(op.sendTimes(), (std::vector<std::int64_t>{0, 800, 1600, 2400, 3200, 4000, 4800}));
  }
  {
    // A reply left from an earlier session arrives as the handshake begins.
    Operations op;
    // The reply is fed before the handshake has sent anything, so it cannot be an answer to it,
    // and it must not turn the result into a failure.
    op.fake.port.feed(replyFrame(link::TelNum, {'1', 1, 0x35, 0, 0, 0, 0}));
    std::optional<Failure> ended;
    module::handshake(op.session, [&](Failure f) { ended = f; });
    op.fake.clock.advance(6000);
    EXPECT_EQ(ended, Failure::None);
  }
}

TEST(ModuleConfigurationRead, ReadsEveryFieldInTwentySevenPacedReads) {
  Operations op({}, sampleState());
  const module::ConfigurationRead read = op.readAll();
  EXPECT_EQ(read.failure, Failure::None);
  const config::Configuration& c = read.configuration;
  EXPECT_EQ(c.alarmCount, 7);
  EXPECT_EQ(c.alarmIntervalMinutes, 30);
  EXPECT_EQ(c.channels[1].message, u"DI2报警");
  EXPECT_EQ(c.channels[2].relay, 3);
  EXPECT_EQ(c.channels[2].enabled, true);
  EXPECT_EQ(c.channels[2].numbers, config::NumberSet(0x05));
  // The threshold comes back in tenths, converted from the module's raw byte: 39 is none of the
  // values sampleState stores.
  EXPECT_EQ(c.channels[4].thresholdTenths, 39);
  ASSERT_EQ(op.fake.port.sent.size(), 27u);
  // Frame i must be read i of the table, preamble first and body after it. Together with the exact
  // count this pins the order of the reads and shows that none was repeated.
  for (int i = 0; i < 27; ++i) {
    link::Request expected = config::configurationRead(i);
    Bytes frame(link::FramePreamble.begin(), link::FramePreamble.end());
    append(frame, expected.body);
    EXPECT_EQ(op.fake.port.sent[i].bytes, frame) << i;
  }
}

TEST(ModuleConfigurationRead, FaultsAreRetriedNamedOrRefused) {
  struct Case {
    const char* name;
    sim::FaultOptions faults;
    Failure failure;
  };
  // Lost and doubled replies must leave the result whole: the first by asking again, the second by
  // not taking the extra copy for the answer to the next read. Silence and rubbish cannot be
  // mended by retries and end the read with a failure that tells them apart.
  sim::FaultOptions dropped, doubled, silent, garbled;
  dropped.dropEvery = 7;
  doubled.doubled = true;
  silent.dropEvery = 1;
  garbled.garbage = 3;
  for (const Case& c : {Case{"every 7th reply dropped", dropped, Failure::None},
                        Case{"every reply sent twice", doubled, Failure::None},
                        Case{"a silent module", silent, Failure::NoAnswer},
                        Case{"rubbish before every reply", garbled, Failure::Malformed}}) {
    Operations op(c.faults, sampleState());
    const module::ConfigurationRead read = op.readAll();
    EXPECT_EQ(read.failure, c.failure) << c.name;
    if (c.failure == Failure::None) {
      EXPECT_EQ(read.configuration.channels[1].message, u"DI2报警") << c.name << ": nothing of a second reply is read";
      EXPECT_EQ(read.configuration.channels[0].message, u"DI1报警") << c.name;
    } else {
      // Both faults hit the very first reply, so the read gives up at index 0 instead of going on
      // to the other 26.
      EXPECT_EQ(read.failedRead, 0) << c.name;
    }
  }
}

// Every fourth reply stalls for longer than the frame gap before its last two characters:
// a message cut so is asked for again, with the read after it, which its rest may have
// joined. What is read is the module's, to the last character.
TEST(ModuleConfigurationRead, AMessageCutByAStallIsAskedForAgainWithTheReadAfterIt) {
  sim::ModuleState state = sampleState();
  // The empty message right after "ABCD" is the trap: if the late "CD" were taken as the answer to
  // the next read, channel 3 would show it instead of staying empty.
  state.channels[2].message = u"ABCD";
  state.channels[3].message = u"";
  // The reference is the same state read over a line without faults, so the final comparison
  // covers the fields that are not checked by name. The configuration is copied out before the
  // temporary Operations goes away.
  const config::Configuration whole = Operations({}, state).readAll().configuration;
  sim::FaultOptions stalled;
  stalled.stallInside = std::chrono::milliseconds(300);
  stalled.stallEvery = 4;
  Operations op(stalled, state);
  const module::ConfigurationRead read = op.readAll();
  EXPECT_EQ(read.failure, Failure::None);
  EXPECT_EQ(read.configuration.channels[2].message, u"ABCD");
  EXPECT_EQ(read.configuration.channels[3].message, u"");
  EXPECT_EQ(read.configuration, whole);
}

// Answers that come after their read's time-out are well-formed: the module is slow.
TEST(ModuleConfigurationRead, AModuleThatAnswersTooLateIsToldAsLate) {
  for (const int delayMs : {2000, 2600}) {
    sim::FaultOptions slow;
    slow.delay = std::chrono::milliseconds(delayMs);
    Operations op(slow, sampleState());
    std::optional<module::ConfigurationRead> read;
    module::readConfiguration(op.session, {}, [&](const module::ConfigurationRead& r) { read = r; });
    // Ten minutes of virtual time let the retries run out even when answers lag by 2.6 s.
    op.fake.clock.advance(600000);
    ASSERT_TRUE(read) << delayMs;
    // Late is kept apart from NoAnswer, the result for a silent module: here replies do come, but
    // after the read has stopped waiting for them.
    EXPECT_EQ(read->failure, Failure::Late) << delayMs;
    EXPECT_GT(op.session.queue.lateBy().count(), link::AnswerTimeoutMs) << delayMs;
  }
}

TEST(ModuleNumbersRead, PacedAndRetried) {
  sim::FaultOptions dropped;
  // With every third reply lost, the third and the sixth go missing. If the sixth is the repeat of
  // number 3, it takes a seventh send to bring that number in, hence at least seven below.
  dropped.dropEvery = 3;
  Operations op(dropped, sampleState());
  std::optional<module::NumbersRead> read;
  module::readNumbers(op.session, {}, [&](const module::NumbersRead& r) { read = r; });
  op.fake.clock.advance(20000);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->failure, Failure::None);
  EXPECT_TRUE(read->missing.empty());
  EXPECT_EQ(read->numbers[1], "18612345678");
  const std::vector<std::int64_t> times = op.sendTimes();
  ASSERT_GE(times.size(), 7u) << "the unanswered reads went again";
  // The first five sends keep their 200 ms pace although the third got no reply: a lost answer
  // does not hold up the numbers after it, and repeats come after the first round.
  EXPECT_EQ(std::vector<std::int64_t>(times.begin(), times.begin() + 5), (std::vector<std::int64_t>{0, 200, 400, 600, 800}));
}

TEST(ModuleNumbersRead, ANumberThatNeverCameIsNamedNotEmpty) {
  sim::FaultOptions silent;
  silent.dropEvery = 1;
  Operations op(silent);
  std::optional<module::NumbersRead> read;
  module::readNumbers(op.session, {}, [&](const module::NumbersRead& r) { read = r; });
  op.fake.clock.advance(20000);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->failure, Failure::NoAnswer);
  // The indexes count from 0, so this names numbers 1 to 5. A number that was not read holds no
  // value at all, which differs from an empty text.
  EXPECT_EQ(read->missing, (std::vector<int>{0, 1, 2, 3, 4}));
  for (const auto& number : read->numbers) EXPECT_FALSE(number);
}

// The settings the write tests send. The number tests take alarmNumbers[2] from here too; the
// others are left unset and become an empty text through value_or.
config::Configuration wanted() {
  config::Configuration c;
  c.alarmCount = 4;
  c.alarmIntervalMinutes = 9;
  c.channels[0].message = u"门";
  c.channels[5].relay = 2;
  c.channels[5].numbers = config::NumberSet(0x03);
  c.windowCoefficientTenths = 10;
  c.alarmNumbers[2] = "13912345678";
  return c;
}

TEST(ModuleConfigurationWrite, ChosenGroupsGoOnTheirStepsAndReachTheModule) {
  Operations op;
  const std::vector<config::WriteGroup> steps = config::makeStepGroups();
  // Picks four groups: the alarm settings, channel 0's message, channel 5's routing and the
  // coefficient. A group that is passed over still uses up a 5 ms step, which is why the send
  // times below count skipped steps. They come to 0, 500, 880 and 1120 ms.
  const auto chosen = [](const config::WriteGroup& g) {
    return g.request == config::WriteRequest::Alarm || (g.request == config::WriteRequest::AlarmMsg && g.channel == 0) ||
           (g.request == config::WriteRequest::MsgSend && g.channel == 5) || g.request == config::WriteRequest::WndCft;
  };
  std::optional<module::ConfigurationWrite> written;
  module::writeConfiguration(op.session, wanted(), chosen, {}, [&](const module::ConfigurationWrite& w) { written = w; });
  op.fake.clock.advance(10000);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->failure, Failure::None);
  EXPECT_EQ(written->written.size(), 4u);
  // Alarm at once; the first step 500 ms on; message 0 holds 300; 16 skipped steps of
  // 5 ms to channel 5's routing; 200; 8 skipped steps to the coefficient.
  EXPECT_EQ(op.sendTimes(), (std::vector<std::int64_t>{0, 500, 500 + 300 + 16 * 5, 500 + 300 + 16 * 5 + 200 + 8 * 5}));
  // The result tells what the operation believes it wrote; the simulator's own state shows that
  // the module took it.
  EXPECT_EQ(op.line.module.state().alarmCount, 4);
  EXPECT_EQ(op.line.module.state().channels[0].message, u"门");
  EXPECT_EQ(op.line.module.state().channels[5].relay, 2);
  // The value lives in the session, not in the write, so it is still there for whatever runs next
  // on the same session.
  EXPECT_EQ(op.session.firstStepMs, 200) << "the coefficient went last";
}

// How a write ended for the request on the line: the line lost or a stop.
struct WriteEnd {
  const char* what;
  bool lineLost;
  std::int64_t at;  // from the start of the write
};

// Brings the clock to the moment of the end, then loses the line or stops the queue. advanceTo
// takes a clock time, which equals the time from the start because the write began at 0. Call it
// after the write has been started on a fresh Operations.
void endWrite(Operations& op, const WriteEnd& end) {
  op.fake.clock.advanceTo(end.at);
  if (end.lineLost)
    op.fake.port.fail(u"unplugged");
  else
    op.session.queue.stop();
}

// Expected: DI1's message goes at 500 ms and holds the line 300 ms; a write whose last
// byte has left when the line goes or the stop comes is written (the module took it), one
// still going out is cut, and every group after it is not written.
TEST(ModuleConfigurationWrite, TheWriteOnTheLineWhenTheWriteEndsIsWrittenOnceItLeftWhole) {
  struct Case {
    WriteEnd end;
    bool leftWhole;
  };
  // At 600 ms the message sent at 500 is inside its 300 ms hold, so its bytes have left. At 505 ms
  // it has been going out for 5 ms and is still incomplete.
  const Case cases[] = {
      {{"the line lost in its hold", true, 600}, true},
      {{"a stop in its hold", false, 600}, true},
      {{"the line lost as it goes out", true, 505}, false},
      {{"a stop as it goes out", false, 505}, false},
  };
  for (const Case& c : cases) {
    Operations op;
    std::optional<module::ConfigurationWrite> written;
    module::writeConfiguration(op.session, wanted(), [](const config::WriteGroup&) { return true; }, {},
                               [&](const module::ConfigurationWrite& w) { written = w; });
    endWrite(op, c.end);
    // The clock has not moved since the line was lost or the queue stopped, so the result must
    // have been delivered from within that call.
    ASSERT_TRUE(written) << c.end.what;
    EXPECT_EQ(written->failure, c.end.lineLost ? Failure::LineLost : Failure::Stopped) << c.end.what;
    // Alarm went at once and is written in every case. Channel 0's message is the second entry if
    // it left whole, otherwise it is the one entry in cut.
    ASSERT_EQ(written->written.size(), c.leftWhole ? 2u : 1u) << c.end.what;
    EXPECT_EQ(written->written.back().request, c.leftWhole ? config::WriteRequest::AlarmMsg : config::WriteRequest::Alarm);
    EXPECT_EQ(written->cut.size(), c.leftWhole ? 0u : 1u) << c.end.what;
    ASSERT_FALSE(written->notWritten.empty());
    // The message that was cut does not appear here as well: the list of unwritten groups starts
    // with channel 1, the one after it.
    EXPECT_EQ(written->notWritten.front().channel, 1) << c.end.what;
    // The predicate chose every group, so the three lists together must account for all 28.
    EXPECT_EQ(written->written.size() + written->cut.size() + written->notWritten.size(), 28u);
    // Time for the simulator to work through the bytes that had already left when the write ended.
    op.fake.clock.advance(1000);
    if (c.leftWhole) {
      EXPECT_EQ(op.line.module.state().channels[0].message, u"门") << c.end.what;
    }
  }
}

// Expected: number 3 goes at 10 ms and holds the line 200 ms; it is written once its
// last byte has left, cut while it goes out.
TEST(ModuleNumbersWrite, TheNumberOnTheLineWhenTheWriteEndsIsWrittenOnceItLeftWhole) {
  using module::NumberTurn;
  struct Case {
    WriteEnd end;
    std::vector<int> written, cut;
  };
  const Case cases[] = {
      {{"the line lost in its hold", true, 100}, {2}, {}},
      {{"a stop in its hold", false, 100}, {2}, {}},
      {{"a stop as it goes out", false, 12}, {}, {2}},
  };
  for (const Case& c : cases) {
    Operations op;
    std::optional<module::NumbersWrite> written;
    const auto turn = [](int n) {
      // A default turn skips its number. Numbers 1 and 2 are skipped at 5 ms apiece, which puts
      // number 3 on the line at 10 ms; the end at 12 ms therefore falls 2 ms into its frame.
      return n == 2 ? NumberTurn{NumberTurn::Write, wanted().alarmNumbers[2].value_or("")} : NumberTurn{};
    };
    module::writeNumbers(op.session, turn, [&](const module::NumbersWrite& w) { written = w; });
    endWrite(op, c.end);
    ASSERT_TRUE(written) << c.end.what;
    EXPECT_EQ(written->written, c.written) << c.end.what;
    EXPECT_EQ(written->cut, c.cut) << c.end.what;
    // Skipped numbers were never meant to be written, so they are not listed here, even though the
    // write ended before their turn.
    EXPECT_TRUE(written->notWritten.empty()) << c.end.what;
    op.fake.clock.advance(1000);
    if (!c.written.empty()) {
      EXPECT_EQ(op.line.module.state().phoneNumbers[2], "13912345678") << c.end.what;
    }
  }
}

TEST(ModuleNumbersWrite, EachTurnHoldsTheLineForWhatItDid) {
  using module::NumberTurn;
  struct Case {
    std::array<NumberTurn::Kind, 5> turns;
    std::int64_t ends;
    std::vector<std::int64_t> sends;
    std::vector<int> written, notWritten;
  };
  // The first row ends at 415 ms and the second at 610. The refusal moves number 3's send from 10
  // to 205 ms, because it holds the line for 200 ms where a skip takes 5.
  const Case cases[] = {
      // Skipped numbers take 5 ms, a written one 200 ms, and number 5's step 200 ms.
      {{NumberTurn::Skip, NumberTurn::Skip, NumberTurn::Write, NumberTurn::Skip, NumberTurn::Skip},
       5 + 5 + 200 + 5 + 200, {10}, {2}, {}},
      // A refused number sends nothing and still holds its 200 ms.
      {{NumberTurn::Refuse, NumberTurn::Skip, NumberTurn::Write, NumberTurn::Skip, NumberTurn::Skip},
       200 + 5 + 200 + 5 + 200, {205}, {2}, {0}},
  };
  for (const Case& c : cases) {
    Operations op;
    std::optional<module::NumbersWrite> written;
    const auto start = op.fake.clock.now();
    std::vector<int> asked;
    // The operation asks for a turn number by number; asked records the calls to show that all
    // five come, in order, whatever the earlier turns were.
    const auto turn = [&](int n) {
      asked.push_back(n);
      return NumberTurn{c.turns[n], wanted().alarmNumbers[n].value_or("")};
    };
    // The end time has to be checked inside the callback: by the time advance returns, the clock
    // stands at 2000 ms.
    module::writeNumbers(op.session, turn, [&](const module::NumbersWrite& w) {
      written = w;
      EXPECT_EQ(op.fake.clock.now() - start, c.ends);
    });
    op.fake.clock.advance(2000);
    ASSERT_TRUE(written);
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(written->written, c.written);
    EXPECT_EQ(written->notWritten, c.notWritten);
    EXPECT_EQ(op.sendTimes(), c.sends);
    EXPECT_EQ(op.line.module.state().phoneNumbers[2], "13912345678");
  }
}

TEST(ModuleSingleRequests, VersionAnalogRelayAndReset) {
  Operations op({}, sampleState());
  std::optional<module::Answer<Text>> version;
  module::readVersion(op.session, [&](const module::Answer<Text>& a) { version = a; });
  std::optional<module::Answer<std::array<Text, 4>>> analog;
  module::readAnalogInputs(op.session, [&](const module::Answer<std::array<Text, 4>>& a) { analog = a; });
  std::optional<Failure> relay;
  module::switchRelay(op.session, 2, true, [&](Failure f) { relay = f; });
  // Three requests were made with the clock standing still, so they wait in the session and go out
  // one after another while it runs. The relay command was made last, which is why it is looked
  // for at the back of the sent frames.
  op.fake.clock.advance(3000);
  ASSERT_TRUE(version && version->value);
  EXPECT_EQ(*version->value, asciiText(op.line.module.state().firmwareVersion));
  ASSERT_TRUE(analog && analog->value);
  EXPECT_EQ(relay, Failure::None);
  // Relays are numbered from 1 in the request and from 0 in the module's state: relay 2 is output
  // 1, and travels as the character '2'.
  EXPECT_TRUE(op.line.module.state().relayOutputs[1]);
  EXPECT_EQ(op.fake.port.sent.back().bytes, requestFrame({link::Relay, '2', '_'}));

  sim::FaultOptions silent;
  silent.dropEvery = 1;
  Operations mute(silent);
  // The same variable is used again and still holds the good answer from above, so the checks
  // below fail if this callback never comes.
  module::readVersion(mute.session, [&](const module::Answer<Text>& a) { version = a; });
  mute.fake.clock.advance(6000);
  EXPECT_EQ(version->failure, Failure::NoAnswer);
  EXPECT_FALSE(version->value);
}

}  // namespace
}  // namespace rx::test
