// What a run leaves in the record: the differences by the file's keys, the digest of
// what was written or read, and the firmware version a run reads for it without failing
// the port on it.
#include "batch/run_record.h"

#include <gtest/gtest.h>

#include "config/file_format.h"
#include "link/frame.h"
#include "sim/factory_defaults.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

using batch::Command;
using batch::Outcome;

TEST(RunRecord, DifferencesAreNamedByTheFilesKeys) {
  batch::PortReport report;
  report.port = "COM3";
  report.outcome = Outcome::Failed;
  report.error = "the module differs from the file";
  report.differences = {{{config::Field::AlarmCount}, u"", u"", u""},
                        {{config::Field::Threshold, 4}, u"", u"", u""},
                        {{config::Field::Number, 0, 1}, u"", u"", u""},
                        {{config::Field::Number, 0, 3}, u"", u"", u""},
                        {config::alarmNumberField(2), u"", u"", u""}};
  batch::Request diff;
  diff.command = Command::Diff;
  diff.file.alarmCount = 3;
  const records::RunRecord record = batch::recordOf(report, diff, "A1B2", "T");
  EXPECT_EQ(record.differences, (std::vector<std::string>{"alarm.count", "channels.AI1_high.threshold_volts",
                                                          "channels.DI1.numbers", "numbers.3"}));
  EXPECT_EQ(record.digest, records::configurationDigest(diff.file));
  EXPECT_EQ(record.result, "failed");
  EXPECT_EQ(record.command, "diff");

  batch::Request version;
  version.command = Command::Version;
  EXPECT_EQ(batch::recordOf(report, version, "", "T").digest, "") << "nothing written or read";
}

struct RecordedRun {
  RecordedRun(batch::Request request, sim::FaultOptions faults = {})
      : line(fake, faults), run("COM1", "COM1", request, {fake.clock, fake.port, fake.wallClock, fake.ports}) {}
  FakePlatform fake;
  ModuleLine line;
  batch::PortRun run;
  const batch::PortReport& go() {
    run.start();
    fake.clock.advance(60000);
    EXPECT_TRUE(run.finished());
    return run.report();
  }
};

TEST(RunRecord, ARunReadsTheFirmwareLastAndAFailedReadDoesNotFailThePort) {
  const std::string version = sim::factoryDefaults().firmwareVersion;
  batch::Request relay;
  relay.command = Command::Relay;
  relay.readFirmware = true;
  RecordedRun switched(relay);
  const batch::PortReport& report = switched.go();
  EXPECT_EQ(report.outcome, Outcome::Succeeded) << report.error;
  EXPECT_EQ(report.firmware, version);
  ASSERT_FALSE(switched.line.frames.empty());
  EXPECT_EQ(switched.line.frames.back()[link::CommandIndex], link::SoftVer) << "the version read comes last";

  // The second reply, the version's, never comes.
  RecordedRun unanswered(relay, {.dropEvery = 2});
  const batch::PortReport& quiet = unanswered.go();
  EXPECT_EQ(quiet.outcome, Outcome::Succeeded) << quiet.error;
  EXPECT_EQ(quiet.firmware, "");
  EXPECT_TRUE(unanswered.line.module.state().relayOutputs[0]);

  // A diff that finds a difference still has the version.
  batch::Request diff;
  diff.command = Command::Diff;
  diff.readFirmware = true;
  diff.file.alarmCount = 9;
  RecordedRun compared(diff);
  const batch::PortReport& differs = compared.go();
  EXPECT_EQ(differs.outcome, Outcome::Failed);
  EXPECT_EQ(differs.firmware, version);

  batch::Request plain;
  plain.command = Command::Relay;
  RecordedRun unrecorded(plain);
  EXPECT_EQ(unrecorded.go().firmware, "");
  EXPECT_NE(unrecorded.line.frames.back()[link::CommandIndex], link::SoftVer);
}

}  // namespace
}  // namespace rx::test
