// One command on one port as a script of module operations, against the simulator's
// protocol core on the virtual clock: what it reads, what it writes and leaves alone,
// and how each fault fails the port with a report that says why.
#include "batch/port_run.h"

#include <gtest/gtest.h>

#include "batch/report_output.h"
#include "link/frame.h"
#include "tests/batch/port_bench.h"

namespace rx::test {
namespace {

using batch::Command;
using batch::Outcome;

// Dropped and doubled frames are faults the run has to get over by itself: all three modules must
// end in the same success and the same values.
TEST(PortRun, ReadsTheWholeConfigurationWithAFaultyModuleToo) {
  sim::FaultOptions dropped, doubled;
  dropped.dropEvery = 7;
  doubled.doubled = true;
  for (const sim::FaultOptions& faults : {sim::FaultOptions{}, dropped, doubled}) {
    PortBench r(command(Command::Read), faults);
    const batch::PortReport& report = r.go();
    ASSERT_EQ(report.outcome, Outcome::Succeeded) << report.error;
    ASSERT_TRUE(report.configuration);
    // moduleState() put in the first three values; alarmNumbers[0] is left as the factory defaults
    // have it, so a number read into the neighbouring slot would show.
    EXPECT_EQ(report.configuration->alarmCount, 7);
    EXPECT_EQ(report.configuration->channels[1].message, u"DI2报警");
    EXPECT_EQ(report.configuration->alarmNumbers[1], "18612345678");
    EXPECT_EQ(report.configuration->alarmNumbers[0], "13500000000");
    EXPECT_EQ(r.run.percent(), 100);
  }
}

// dropEvery = 1 leaves no answer at all, garbage leaves one that cannot be read. Both fail, but
// the texts must differ because the remedy does: the first asks whether the right port is
// connected, the second says the format is wrong.
TEST(PortRun, ASilentModuleFailsTheHandshakeAndRubbishIsToldApart) {
  sim::FaultOptions silent, garbled;
  silent.dropEvery = 1;
  garbled.garbage = 3;
  PortBench mute(command(Command::Read), silent);
  const batch::PortReport& quiet = mute.go();
  EXPECT_EQ(quiet.outcome, Outcome::Failed);
  // Nothing was read, so the configuration stays unset rather than holding defaults.
  EXPECT_FALSE(quiet.configuration);
  EXPECT_NE(quiet.error.find("请确认连接的端口是否正确"), std::string::npos) << quiet.error;
  PortBench noisy(command(Command::Read), garbled);
  const batch::PortReport& rubbish = noisy.go();
  EXPECT_EQ(rubbish.outcome, Outcome::Failed);
  EXPECT_NE(rubbish.error.find("格式不正确"), std::string::npos) << rubbish.error;
}

// Well-formed answers that come after their time-out: slow, not malformed.
TEST(PortRun, AModuleThatAnswersTooLateIsSaidToBeLateAndByHowMuch) {
  sim::FaultOptions slow;
  slow.delay = std::chrono::milliseconds(1500);
  PortBench late(command(Command::Read), slow);
  // go() expects the run to be finished when its time is up, so a module this slow gets ten
  // virtual minutes instead of one.
  const batch::PortReport& report = late.go(600000);
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_EQ(report.error.find("格式不正确"), std::string::npos) << report.error;
  const std::string told = "模块回答得太晚（";
  // rfind from position 0 tests that the error starts with the text. The assertion has to stop the
  // test here, because the next line takes the number from right behind that prefix and std::stoi
  // throws when no digits stand there. Offsets count UTF-8 bytes on both sides, so size() fits
  // substr().
  ASSERT_EQ(report.error.rfind(told, 0), 0u) << report.error;
  const int ms = std::stoi(report.error.substr(told.size()));
  EXPECT_GT(ms, link::AnswerTimeoutMs) << report.error;
  EXPECT_NE(report.error.find(" ms 之后）："), std::string::npos) << report.error;
}

TEST(PortRun, AValueOutOfItsRangeIsNamedWithItsRawValueAndNothingIsInventedFromIt) {
  sim::ModuleState odd = moduleState();
  // Threshold i belongs to channel i + 4: entry 0, 100 counts, is read below as channel 4's 39
  // tenths, and entry 3 is channel 7, AI4_high.
  odd.thresholds[3] = 255;  // AI4高: 10.0 V, past 9.9 V
  PortBench read(command(Command::Read), {}, odd);
  const batch::PortReport& report = read.go();
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_NE(report.error.find("channels.AI4_high.threshold_volts 10.0"), std::string::npos) << report.error;
  // A read that fails on a value still hands over the rest, unlike a failed handshake. Channel 7's
  // threshold is left unset, not cut down to 9.9 V, so that nobody takes a made-up figure for the
  // module's own.
  ASSERT_TRUE(report.configuration) << "what came is kept";
  EXPECT_EQ(report.configuration->channels[4].thresholdTenths, 39);
  EXPECT_FALSE(report.configuration->channels[7].thresholdTenths);
  EXPECT_EQ(report.configuration->alarmNumbers[1], "18612345678");

  // A write that must send the thresholds cannot send AI4高 without inventing it.
  batch::Request write = command(Command::Write);
  write.file.channels[4].thresholdTenths = 50;
  PortBench written(write, {}, odd);
  EXPECT_EQ(written.go().outcome, Outcome::Failed);
  // The refusal comes before the first write, so the module is not left half changed.
  EXPECT_TRUE(written.writes().empty());
  EXPECT_NE(written.run.report().error.find("AI4_high"), std::string::npos) << written.run.report().error;
  for (const std::string& note : written.run.report().notes)
    EXPECT_EQ(note.find("重新写入"), std::string::npos) << "nothing was re-written: " << note;
}

TEST(PortRun, AFileEqualToTheModuleWritesNothingAndSaysSo) {
  batch::Request request = command(Command::Write);
  // 100 counts are 3.9 V: equal at the line's resolution to what the module holds.
  request.file.channels[4].thresholdTenths = 39;
  request.file.alarmNumbers[1] = "18612345678";
  PortBench r(request);
  // A copy, since the run works on the module's own state. It is compared in raw counts, which is
  // stricter than tenths of a volt: with 255 counts for 10.0 V, 3.9 V works out at 99.45 counts,
  // so sending the file's value could have moved the 100 held.
  const sim::ModuleState before = r.line.module.state();
  const batch::PortReport& report = r.go();
  EXPECT_EQ(report.outcome, Outcome::Succeeded) << report.error;
  EXPECT_TRUE(r.writes().empty());
  EXPECT_EQ(r.line.module.state(), before) << "no threshold moved";
  ASSERT_FALSE(report.notes.empty());
  // The notes keep the order of the run: the write's comes first, the check's last. The first must
  // also reach the lines printed for the user.
  EXPECT_NE(report.notes.front().find("没有写入"), std::string::npos) << report.notes.front();
  EXPECT_NE(batch::outcomeLines(report).find(report.notes.front()), std::string::npos);
  EXPECT_NE(report.notes.back().find("0.1 V"), std::string::npos) << "the check says at what resolution it compared";
}

TEST(PortRun, AWriteSendsOnlyTheGroupsThatDifferAndNamesTheThresholdsResent) {
  batch::Request request = command(Command::Write);
  request.file.channels[4].thresholdTenths = 50;  // AI1高 from 3.9 V
  request.file.channels[1].message = u"DI2报警";   // as the module holds it
  request.file.alarmNumbers[3] = "15912345678";
  PortBench r(request);
  const batch::PortReport& report = r.go();
  EXPECT_EQ(report.outcome, Outcome::Succeeded) << report.error;
  const std::vector<Bytes> writes = r.writes();
  // Three fields are set but only two requests go out: the DI2 message equals the module's and
  // costs nothing. The channel groups are written before the numbers, so MsgV comes first.
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0][link::CommandIndex], link::MsgV);
  EXPECT_EQ(writes[1][link::CommandIndex], link::TelNum);
  EXPECT_EQ(r.line.module.state().phoneNumbers[3], "15912345678");
  EXPECT_EQ(report.writesSent(), 2);
  EXPECT_EQ(report.writesPlanned(), 2);
  ASSERT_FALSE(report.notes.empty());
  // The thresholds share one MsgV request, so changing AI1高 sends AI2高 along with its old value.
  // The note names such passengers, and leaves out the field the file itself changed.
  EXPECT_NE(report.notes.front().find("AI2高"), std::string::npos) << report.notes.front();
  EXPECT_EQ(report.notes.front().find("AI1高"), std::string::npos) << "the field that changed was not merely re-sent";
}

TEST(PortRun, ALineLostMidWriteNamesWhatWasSentAndTheTerminalRemedy) {
  batch::Request request = command(Command::Write);
  for (int i = 0; i < 12; ++i) request.file.channels[i].message = u"新" + config::ChannelCode(i);
  PortBench r(request);
  // All twelve messages differ from the module's, which makes twelve planned writes. The line
  // fails 100 ms after the fourth was sent, when its last byte is already out, hence four sent and
  // not three.
  r.afterWrite(4, [&] { r.fake.port.fail(u"unplugged"); });
  r.run.start();
  r.fake.clock.advance(60000);
  ASSERT_TRUE(r.run.finished());
  const batch::PortReport& report = r.run.report();
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_NE(report.error.find("与串口的连接已断开（unplugged）"), std::string::npos) << report.error;
  EXPECT_EQ(report.error.find("设置串口"), std::string::npos) << "no window button to press in a terminal";
  EXPECT_TRUE(report.partWritten());
  EXPECT_EQ(report.writesSent(), 4) << "the write on the line had left whole";
  EXPECT_NE(report.error.find("4 of 12 write requests sent"), std::string::npos) << report.error;
}

TEST(PortRun, ADiffListsWhatDiffersAndACheckedWriteTakes) {
  batch::Request diff = command(Command::Diff);
  diff.file.alarmCount = 3;
  diff.file.channels[1].message = u"DI2报警";
  PortBench compared(diff);
  const batch::PortReport& report = compared.go();
  // A diff that finds a difference ends as Failed even though each exchange went well, so the
  // outcome alone tells whether file and module agree. Only alarmCount is listed, 3 against 7: the
  // message is equal, and fields the file leaves unset are not compared.
  EXPECT_EQ(report.outcome, Outcome::Failed);
  ASSERT_EQ(report.differences.size(), 1u);
  EXPECT_EQ(report.differences[0].id.field, config::Field::AlarmCount);
  EXPECT_TRUE(compared.writes().empty());

  // The same file with only the command changed, so the two runs differ in nothing but whether
  // they may write.
  batch::Request write = diff;
  write.command = Command::Write;
  PortBench written(write);
  EXPECT_EQ(written.go().outcome, Outcome::Succeeded) << written.run.report().error;
  EXPECT_EQ(written.line.module.state().alarmCount, 3);
}

// A message no text field can show is still the module's own: read unit for unit, named
// in the report, and never equal to the text that the window shows in its place.
TEST(PortRun, AMessageOfUnshowableUnitsIsReadExactlyAndNeverComparesEqualToItsLook) {
  sim::ModuleState state = moduleState();
  // U+0001 is a control character and 0xD800 half of a surrogate pair without its other half. A
  // UTF-16 string can hold both, but a lone surrogate has no valid UTF-8 form, so a round trip
  // through UTF-8 would lose it.
  const std::u16string held{u'A', 0x0001, u'B', 0xD800};
  state.channels[2].message = held;

  PortBench read(command(Command::Read), {}, state);
  const batch::PortReport& got = read.go();
  ASSERT_EQ(got.outcome, Outcome::Succeeded) << got.error;
  EXPECT_EQ(got.configuration->channels[2].message, held);
  ASSERT_EQ(got.notes.size(), 1u);
  // The odd units are written out as escapes, which keeps the report valid text and still tells
  // exactly what the module holds. The read itself counts as a success.
  EXPECT_EQ(got.notes[0], "DI3 报警信息含有窗口无法显示的字符：A\\u0001B\\uD800");

  batch::Request diff = command(Command::Diff);
  // U+FFFD stands where the odd units were, so this is the text as the window shows it. Were
  // messages compared by their look, the diff would find nothing here.
  diff.file.channels[2].message = u"A\uFFFDB\uFFFD";
  PortBench compared(diff, {}, state);
  const batch::PortReport& differs = compared.go();
  EXPECT_EQ(differs.outcome, Outcome::Failed);
  ASSERT_EQ(differs.differences.size(), 1u);
  EXPECT_EQ(differs.differences[0].inB, u"“A\\u0001B\\uD800”");

  // The other direction: given the exact units, the comparison must find them equal, or each write
  // of a file read from this module would send the message again.
  batch::Request same = command(Command::Write);
  same.file.channels[2].message = held;
  PortBench written(same, {}, state);
  EXPECT_EQ(written.go().outcome, Outcome::Succeeded) << written.run.report().error;
  EXPECT_TRUE(written.writes().empty());
}

TEST(PortRun, MaintenanceCommandsReportTheirReadings) {
  PortBench version(command(Command::Version));
  EXPECT_EQ(version.go().reading, version.line.module.state().firmwareVersion);
  PortBench analog(command(Command::Analog));
  // Only the shape is checked, not the voltages: four readings of three characters and three
  // spaces make 15.
  EXPECT_EQ(analog.go().reading.size(), std::string("0.0 0.0 0.0 0.0").size());
  batch::Request relay = command(Command::Relay);
  // The request counts relays from 1, the module's state from 0, so relay 3 is relayOutputs[2].
  relay.relay = 3;
  PortBench switched(relay);
  EXPECT_EQ(switched.go().outcome, Outcome::Succeeded);
  EXPECT_TRUE(switched.line.module.state().relayOutputs[2]);
  PortBench reset(command(Command::Reset));
  // A reset has no value to report; its reading is the instruction to power the module up again.
  EXPECT_EQ(reset.go().reading, "请重新给短信报警模块上电！");
}

TEST(PortRun, AStopEndsThePortBetweenRequests) {
  PortBench r(command(Command::Read));
  r.run.start();
  // 700 ms is long enough for the read to be under way and too short for it to end. The count is
  // taken before the stop, and ten more seconds give any waiting request or repeat time to show
  // itself.
  r.fake.clock.advance(700);
  const std::size_t sent = r.fake.port.sent.size();
  r.run.stop("stopped by Ctrl+C");
  r.fake.clock.advance(10000);
  EXPECT_EQ(r.run.report().outcome, Outcome::Stopped);
  EXPECT_EQ(r.run.report().error, "stopped by Ctrl+C");
  EXPECT_EQ(r.fake.port.sent.size(), sent);
  EXPECT_FALSE(r.fake.port.portOpen());
}

// A write of the twelve messages, each "新" and its channel's code.
batch::Request newMessages() {
  batch::Request request = command(Command::Write);
  for (int i = 0; i < 12; ++i) request.file.channels[i].message = u"新" + config::ChannelCode(i);
  return request;
}

std::vector<std::string> groupsOf(const nlohmann::json& writes) {
  // at() and get() throw on a missing key or a wrong type, so a report of another form fails the
  // test instead of giving an empty list.
  std::vector<std::string> groups;
  for (const nlohmann::json& write : writes) groups.push_back(write.at("group").get<std::string>());
  return groups;
}

// Expected: a write counts as sent once its last byte has left. The message on the line
// when the stop comes or the line goes has left and the module took it; one still going
// out is not known to have arrived; the report names each group as the module holds it.
TEST(PortRun, AStopOrALostLineMidWriteCountsWhatTheModuleTook) {
  struct Case {
    const char* what;
    bool lineLost;
    int nth;              // the write on the line
    std::int64_t afterMs;  // from its send
    int sent;
    bool cut;  // the nth is only partly out
  };
  // At 100 ms the write's last byte has left, at 5 ms it has not. Stopping 5 ms into the second
  // write therefore gives one sent, two whose arrival is unknown, the second of them marked as not
  // sent, and ten not sent.
  const Case cases[] = {
      {"stopped right after the first write", false, 1, 100, 1, false},
      {"stopped at the last write", false, 12, 100, 12, false},
      {"the line lost right after the first write", true, 1, 100, 1, false},
      {"stopped as the second write goes out", false, 2, 5, 1, true},
      {"the line lost as the second write goes out", true, 2, 5, 1, true},
  };
  for (const Case& c : cases) {
    PortBench r(newMessages());
    // The action runs inside advance() below, while c and r, both held by reference, still exist.
    r.afterWrite(c.nth, [&] { c.lineLost ? r.fake.port.fail(u"unplugged") : r.run.stop("stopped by SIGTERM"); },
                 c.afterMs);
    r.run.start();
    r.fake.clock.advance(60000);
    const batch::PortReport& report = r.run.report();
    ASSERT_EQ(report.outcome, c.lineLost ? Outcome::Failed : Outcome::Stopped) << c.what;
    EXPECT_EQ(report.writesSent(), c.sent) << c.what;
    // A stop during the twelfth write leaves nothing unsent, so the module is not part-written
    // although the run did not finish.
    EXPECT_EQ(report.partWritten(), c.sent < 12) << c.what;
    const std::string lines = batch::outcomeLines(report);
    // Only a stopped run gets this line; after a lost line the count stands in the error itself.
    EXPECT_EQ(lines.find("left part-written") != std::string::npos, !c.lineLost && c.sent < 12) << lines;
    if (c.lineLost) {
      EXPECT_NE(report.error.find(std::to_string(c.sent) + " of 12 write requests sent"), std::string::npos)
          << report.error;
    }

    const nlohmann::json json = batch::reportJson(report, newMessages().file, report.module);
    EXPECT_EQ(json.at("writesSent"), c.sent) << c.what;
    EXPECT_TRUE(json.at("writesConfirmed").empty()) << "nothing was read back";
    const nlohmann::json& unknown = json.at("writesArrivalUnknown");
    ASSERT_EQ(unknown.size(), static_cast<std::size_t>(c.sent + (c.cut ? 1 : 0))) << json.dump();
    EXPECT_EQ(unknown.at(0).at("group"), "AlarmMsg DI1");
    EXPECT_EQ(unknown.at(0).at("fields"), nlohmann::json::array({"channels.DI1.message"}));
    EXPECT_EQ(unknown.back().at("sent"), !c.cut) << json.dump();
    const std::vector<std::string> notSent = groupsOf(json.at("writesNotSent"));
    ASSERT_EQ(notSent.size(), static_cast<std::size_t>(12 - unknown.size())) << json.dump();
    // After the twelfth write this list is empty, and back() on an empty vector is undefined.
    // Otherwise the last group is channel 11's, since the writes follow the order of the channels.
    if (!notSent.empty()) {
      EXPECT_EQ(notSent.back(), "AlarmMsg AI4_low");
    }

    // What the report says sent, the module holds; what it says not sent, it does not.
    for (int i = 0; i < 12; ++i) {
      const bool holds = r.line.module.state().channels[i].message == u"新" + config::ChannelCode(i);
      if (i < c.sent) {
        EXPECT_TRUE(holds) << c.what << " " << i;
      }
      // A write cut on its way falls between the two checks. With one sent and the second cut,
      // channel 0 must hold its text, channels 2 to 11 must not, and channel 1 is left open
      // because the report makes no claim about it.
      if (i >= static_cast<int>(unknown.size())) {
        EXPECT_FALSE(holds) << c.what << " " << i;
      }
    }
  }
}

// Expected: a stop between two writes, in the skipped steps after DI1's message, counts
// DI1's alone; the message of AI4低 was not sent.
TEST(PortRun, AStopBetweenTwoWritesCountsTheOneThatWent) {
  batch::Request request = command(Command::Write);
  request.file.channels[0].message = u"新DI1";
  request.file.channels[11].message = u"新AI4低";
  PortBench r(request);
  // 320 ms from the send lies after DI1's exchange and before the write for channel 11, so no
  // write holds the line when the stop comes. The default of 100 ms would stop the run while DI1's
  // still did.
  r.afterWrite(1, [&] { r.run.stop("stopped by Ctrl+C"); }, 320);
  r.run.start();
  r.fake.clock.advance(60000);
  const batch::PortReport& report = r.run.report();
  EXPECT_EQ(report.outcome, Outcome::Stopped);
  EXPECT_EQ(report.writesSent(), 1);
  EXPECT_TRUE(report.partWritten());
  EXPECT_EQ(r.writes().size(), 1u);
  const std::string lines = batch::outcomeLines(report);
  // The message went out whole, yet its arrival stays unknown: only the read-back turns a sent
  // write into a confirmed one.
  EXPECT_NE(lines.find("  sent, arrival not known: AlarmMsg DI1 (channels.DI1.message)\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("  not sent: AlarmMsg AI4_low (channels.AI4_low.message)\n"), std::string::npos) << lines;
}

// Expected: the read-back confirms the writes it shows the module holding: a stop while
// the numbers are checked leaves the channels' writes confirmed and the number's unknown.
TEST(PortRun, TheReadBackConfirmsTheWritesItShows) {
  batch::Request request = command(Command::Write);
  request.file.channels[0].message = u"新DI1";
  request.file.alarmNumbers[3] = "15912345678";
  PortBench r(request);
  // The stop is tied to the step's caption rather than to a time from the start, and comes 50 ms
  // into that step. The channels have been read back by then, the numbers not yet.
  const ScopedConnection stopper = r.run.stepped.connect([&] {
    if (r.run.stepCaption() == "checking numbers") r.fake.clock.at(r.fake.clock.now() + 50, [&] { r.run.stop("stopped by Ctrl+C"); });
  });
  r.run.start();
  r.fake.clock.advance(60000);
  const batch::PortReport& report = r.run.report();
  EXPECT_EQ(report.outcome, Outcome::Stopped);
  EXPECT_EQ(report.writesSent(), 2);
  // Both planned writes went out, so nothing is part-written; what the stop cut short is only the
  // check.
  EXPECT_FALSE(report.partWritten());
  const nlohmann::json json = batch::reportJson(report, request.file, report.module);
  EXPECT_EQ(groupsOf(json.at("writesConfirmed")), std::vector<std::string>{"AlarmMsg DI1"});
  // Numbers are named from 1 in the report: alarmNumbers[3] is "TelNum 4" and "numbers.4".
  EXPECT_EQ(groupsOf(json.at("writesArrivalUnknown")), std::vector<std::string>{"TelNum 4"});
  EXPECT_EQ(json.at("writesArrivalUnknown").at(0).at("fields"), nlohmann::json::array({"numbers.4"}));
  EXPECT_TRUE(json.at("writesNotSent").empty());
  const std::string lines = batch::outcomeLines(report);
  EXPECT_NE(lines.find("  written and confirmed by the read-back: AlarmMsg DI1 (channels.DI1.message)\n"),
            std::string::npos)
      << lines;
}

TEST(PortRun, APortThatWillNotOpenFailsWithTheReason) {
  PortBench r(command(Command::Read));
  r.fake.port.openResult = ErrPortInUse;
  // The clock is not moved: a port that will not open must fail the run within start() itself,
  // with no time-out to wait for.
  r.run.start();
  EXPECT_EQ(r.run.report().outcome, Outcome::Failed);
  EXPECT_EQ(r.run.report().error, "串口已经打开，请关闭其它程序重试");
  EXPECT_TRUE(r.fake.port.sent.empty());
}

}  // namespace
}  // namespace rx::test
