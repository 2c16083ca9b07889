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

TEST(PortRun, ReadsTheWholeConfigurationWithAFaultyModuleToo) {
  sim::FaultOptions dropped, doubled;
  dropped.dropEvery = 7;
  doubled.doubled = true;
  for (const sim::FaultOptions& faults : {sim::FaultOptions{}, dropped, doubled}) {
    PortBench r(command(Command::Read), faults);
    const batch::PortReport& report = r.go();
    ASSERT_EQ(report.outcome, Outcome::Succeeded) << report.error;
    ASSERT_TRUE(report.configuration);
    EXPECT_EQ(report.configuration->alarmCount, 7);
    EXPECT_EQ(report.configuration->channels[1].message, u"DI2报警");
    EXPECT_EQ(report.configuration->alarmNumbers[1], "18612345678");
    EXPECT_EQ(report.configuration->alarmNumbers[0], "13500000000");
    EXPECT_EQ(r.run.percent(), 100);
  }
}

TEST(PortRun, ASilentModuleFailsTheHandshakeAndRubbishIsToldApart) {
  sim::FaultOptions silent, garbled;
  silent.dropEvery = 1;
  garbled.garbage = 3;
  PortBench mute(command(Command::Read), silent);
  const batch::PortReport& quiet = mute.go();
  EXPECT_EQ(quiet.outcome, Outcome::Failed);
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
  const batch::PortReport& report = late.go(600000);
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_EQ(report.error.find("格式不正确"), std::string::npos) << report.error;
  const std::string told = "模块回答得太晚（";
  ASSERT_EQ(report.error.rfind(told, 0), 0u) << report.error;
  const int ms = std::stoi(report.error.substr(told.size()));
  EXPECT_GT(ms, link::AnswerTimeoutMs) << report.error;
  EXPECT_NE(report.error.find(" ms 之后）："), std::string::npos) << report.error;
}

TEST(PortRun, AValueOutOfItsRangeIsNamedWithItsRawValueAndNothingIsInventedFromIt) {
  sim::ModuleState odd = moduleState();
  odd.thresholds[3] = 255;  // AI4高: 10.0 V, past 9.9 V
  PortBench read(command(Command::Read), {}, odd);
  const batch::PortReport& report = read.go();
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_NE(report.error.find("channels.AI4_high.threshold_volts 10.0"), std::string::npos) << report.error;
  ASSERT_TRUE(report.configuration) << "what came is kept";
  EXPECT_EQ(report.configuration->channels[4].thresholdTenths, 39);
  EXPECT_FALSE(report.configuration->channels[7].thresholdTenths);
  EXPECT_EQ(report.configuration->alarmNumbers[1], "18612345678");

  // A write that must send the thresholds cannot send AI4高 without inventing it.
  batch::Request write = command(Command::Write);
  write.file.channels[4].thresholdTenths = 50;
  PortBench written(write, {}, odd);
  EXPECT_EQ(written.go().outcome, Outcome::Failed);
  EXPECT_TRUE(written.writes().empty());
  EXPECT_NE(written.run.report().error.find("AI4_high"), std::string::npos) << written.run.report().error;
}

TEST(PortRun, AFileEqualToTheModuleWritesNothingAndSaysSo) {
  batch::Request request = command(Command::Write);
  // 100 counts are 3.9 V: equal at the line's resolution to what the module holds.
  request.file.channels[4].thresholdTenths = 39;
  request.file.alarmNumbers[1] = "18612345678";
  PortBench r(request);
  const sim::ModuleState before = r.line.module.state();
  const batch::PortReport& report = r.go();
  EXPECT_EQ(report.outcome, Outcome::Succeeded) << report.error;
  EXPECT_TRUE(r.writes().empty());
  EXPECT_EQ(r.line.module.state(), before) << "no threshold moved";
  ASSERT_FALSE(report.notes.empty());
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
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0][link::CommandIndex], link::MsgV);
  EXPECT_EQ(writes[1][link::CommandIndex], link::TelNum);
  EXPECT_EQ(r.line.module.state().phoneNumbers[3], "15912345678");
  EXPECT_EQ(report.writesSent, 2);
  EXPECT_EQ(report.writesPlanned, 2);
  ASSERT_FALSE(report.notes.empty());
  EXPECT_NE(report.notes.front().find("AI2高"), std::string::npos) << report.notes.front();
  EXPECT_EQ(report.notes.front().find("AI1高"), std::string::npos) << "the field that changed was not merely re-sent";
}

TEST(PortRun, ALineLostMidWriteNamesWhatWasSentAndTheTerminalRemedy) {
  batch::Request request = command(Command::Write);
  for (int i = 0; i < 12; ++i) request.file.channels[i].message = u"新" + config::ChannelCode(i);
  PortBench r(request);
  r.afterWrite(4, [&] { r.fake.port.fail(u"unplugged"); });
  r.run.start();
  r.fake.clock.advance(60000);
  ASSERT_TRUE(r.run.finished());
  const batch::PortReport& report = r.run.report();
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_NE(report.error.find("与串口的连接已断开（unplugged）"), std::string::npos) << report.error;
  EXPECT_EQ(report.error.find("设置串口"), std::string::npos) << "no window button to press in a terminal";
  EXPECT_TRUE(report.partWritten());
  EXPECT_EQ(report.writesSent, 3) << "the write on the line is not counted";
  EXPECT_NE(report.error.find("3 of 12 write requests sent"), std::string::npos) << report.error;
}

TEST(PortRun, ADiffListsWhatDiffersAndACheckedWriteTakes) {
  batch::Request diff = command(Command::Diff);
  diff.file.alarmCount = 3;
  diff.file.channels[1].message = u"DI2报警";
  PortBench compared(diff);
  const batch::PortReport& report = compared.go();
  EXPECT_EQ(report.outcome, Outcome::Failed);
  ASSERT_EQ(report.differences.size(), 1u);
  EXPECT_EQ(report.differences[0].id.field, config::Field::AlarmCount);
  EXPECT_TRUE(compared.writes().empty());

  batch::Request write = diff;
  write.command = Command::Write;
  PortBench written(write);
  EXPECT_EQ(written.go().outcome, Outcome::Succeeded) << written.run.report().error;
  EXPECT_EQ(written.line.module.state().alarmCount, 3);
}

TEST(PortRun, MaintenanceCommandsReportTheirReadings) {
  PortBench version(command(Command::Version));
  EXPECT_EQ(version.go().reading, version.line.module.state().firmwareVersion);
  PortBench analog(command(Command::Analog));
  EXPECT_EQ(analog.go().reading.size(), std::string("0.0 0.0 0.0 0.0").size());
  batch::Request relay = command(Command::Relay);
  relay.relay = 3;
  PortBench switched(relay);
  EXPECT_EQ(switched.go().outcome, Outcome::Succeeded);
  EXPECT_TRUE(switched.line.module.state().relayOutputs[2]);
  PortBench reset(command(Command::Reset));
  EXPECT_EQ(reset.go().reading, "请重新给短信报警模块上电！");
}

TEST(PortRun, AStopEndsThePortBetweenRequests) {
  PortBench r(command(Command::Read));
  r.run.start();
  r.fake.clock.advance(700);
  const std::size_t sent = r.fake.port.sent.size();
  r.run.stop("stopped by Ctrl+C");
  r.fake.clock.advance(10000);
  EXPECT_EQ(r.run.report().outcome, Outcome::Stopped);
  EXPECT_EQ(r.run.report().error, "stopped by Ctrl+C");
  EXPECT_EQ(r.fake.port.sent.size(), sent);
  EXPECT_FALSE(r.fake.port.portOpen());
}

TEST(PortRun, AStopMidWriteCountsTheWritesThatWentOut) {
  batch::Request request = command(Command::Write);
  for (int i = 0; i < 12; ++i) request.file.channels[i].message = u"新" + config::ChannelCode(i);
  PortBench r(request);
  r.afterWrite(3, [&] { r.run.stop("stopped by Ctrl+C"); });
  r.run.start();
  r.fake.clock.advance(60000);
  EXPECT_EQ(r.run.report().outcome, Outcome::Stopped);
  EXPECT_EQ(r.run.report().writesSent, 2);
  EXPECT_TRUE(r.run.report().partWritten());
}

TEST(PortRun, APortThatWillNotOpenFailsWithTheReason) {
  PortBench r(command(Command::Read));
  r.fake.port.openResult = ErrPortInUse;
  r.run.start();
  EXPECT_EQ(r.run.report().outcome, Outcome::Failed);
  EXPECT_EQ(r.run.report().error, "串口已经打开，请关闭其它程序重试");
  EXPECT_TRUE(r.fake.port.sent.empty());
}

}  // namespace
}  // namespace rx::test
