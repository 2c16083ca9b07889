// The record of a run: CSV quoting, the time and digest it writes, the header of a new
// file, and the firmware version a run reads for it without failing the port on it.
#include "batch/run_record.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/file_format.h"
#include "link/frame.h"
#include "platform/csv.h"
#include "sim/factory_defaults.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

using batch::Command;
using batch::Outcome;

// A comma, a quote, a line feed or a carriage return brings quotes; an empty field and Chinese
// text stay bare. Line breaks are kept as they are inside the quotes, so one record can span
// several lines of the file.
TEST(RunRecord, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    std::string text, written;
  } cases[] = {
      {"COM3", "COM3"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"模块没有回答：软件版本", "模块没有回答：软件版本"},
  };
  for (const auto& c : cases) EXPECT_EQ(csvField(c.text), c.written) << c.text;
  // Each field is quoted by itself before the commas join them. A lone quote becomes four: the
  // doubled quote inside an outer pair.
  EXPECT_EQ(csvRow({"a", "b,c", "\""}), "a,\"b,c\",\"\"\"\"");
}

TEST(RunRecord, TimesCarryTheirOffset) {
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, so month 11 is December.
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 4;
  local.tm_hour = 9;
  local.tm_min = 5;
  local.tm_sec = 7;
  const struct {
    long offset;
    std::string written;
  } cases[] = {
      {8 * 3600, "2026-12-04T09:05:07+08:00"},
      {0, "2026-12-04T09:05:07+00:00"},
      {-(3 * 3600 + 30 * 60), "2026-12-04T09:05:07-03:30"},
      {5 * 3600 + 45 * 60, "2026-12-04T09:05:07+05:45"},
  };
  // The offset, in seconds east of UTC, is only written out and never applied: the clock time
  // stays 09:05:07 in every case. For -12600 seconds the sign stands once, before both hours and
  // minutes, as -03:30.
  for (const auto& c : cases) EXPECT_EQ(batch::isoTime(local, c.offset), c.written);
}

TEST(RunRecord, TheDigestIsFnv1a64OfTheCanonicalFileText) {
  // The published FNV-1a 64-bit test vectors.
  EXPECT_EQ(batch::fnv1a64(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(batch::fnv1a64("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(batch::fnv1a64("foobar"), 0x85944171f73967e8ull);

  config::Configuration a;
  a.alarmCount = 3;
  config::Configuration b = a;
  b.channels[4].thresholdTenths = 50;
  // Sixteen hex digits and the terminating zero.
  char expected[17];
  // The width of 16 keeps leading zeros, so a small hash still gives a digest of full length. The
  // cast matches %llx whatever type the platform uses for 64 bits.
  std::snprintf(expected, sizeof expected, "%016llx",
                static_cast<unsigned long long>(batch::fnv1a64(config::writeDocument({a, std::nullopt}))));
  EXPECT_EQ(batch::configurationDigest(a), expected);
  EXPECT_NE(batch::configurationDigest(a), batch::configurationDigest(b));
  EXPECT_EQ(batch::configurationDigest(b), batch::configurationDigest(b));
}

// Five differences give four names. The two in channel 0's numbers fall together into one
// "channels.DI1.numbers", while alarm number index 2 is named "numbers.3", as the keys count from
// one.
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
  const batch::RunRecord record = batch::recordOf(report, diff, "A1B2", "T");
  EXPECT_EQ(record.differences, (std::vector<std::string>{"alarm.count", "channels.AI1_high.threshold_volts",
                                                          "channels.DI1.numbers", "numbers.3"}));
  // The report holds no configuration, so the digest of a diff is taken from the file in the
  // request.
  EXPECT_EQ(record.digest, batch::configurationDigest(diff.file));
  EXPECT_EQ(record.result, "failed");
  EXPECT_EQ(record.command, "diff");

  batch::Request version;
  version.command = Command::Version;
  EXPECT_EQ(batch::recordOf(report, version, "", "T").digest, "") << "nothing written or read";
}

TEST(RunRecord, ANewCsvFileGetsItsHeaderOnceAndJsonLinesNone) {
  // The error holds a comma and quotes, so the CSV line has to quote it, and the two differences
  // show the semicolon that joins them within one field.
  batch::RunRecord record{"2026-12-04T09:05:07+08:00", "COM3", "A1B2", "V1.02", "write", "failed",
                          "no answer, \"version\"", {"alarm.count", "numbers.1"}, "00ff"};
  const struct {
    batch::RecordFormat format;
    bool empty;
    std::size_t headers;
  } cases[] = {
      {batch::RecordFormat::Csv, true, 1},
      {batch::RecordFormat::Csv, false, 0},
      {batch::RecordFormat::JsonLines, true, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    // The recorder hands its lines to the callback, so no file is needed here. The last argument
    // tells it whether the file is still empty, and only an empty CSV file gets a header.
    batch::RunRecorder recorder([&lines](const std::string& line) { lines.push_back(line); }, c.format, c.empty);
    recorder.add(record);
    // The second record would bring out a header repeated for each one: a new CSV file must give
    // three lines, not four.
    recorder.add(record);
    ASSERT_EQ(lines.size(), 2 + c.headers);
    if (c.headers == 1) {
      EXPECT_EQ(lines[0], batch::recordHeader());
    }
    const std::string& last = lines.back();
    if (c.format == batch::RecordFormat::Csv) {
      EXPECT_EQ(last,
                "2026-12-04T09:05:07+08:00,COM3,A1B2,V1.02,write,failed,\"no answer, \"\"version\"\"\","
                "alarm.count;numbers.1,00ff");
    } else {
      // The line is parsed and compared by value, so the order of its keys does not matter.
      const nlohmann::json parsed = nlohmann::json::parse(last);
      EXPECT_EQ(parsed.at("error"), record.error);
      EXPECT_EQ(parsed.at("differences"), nlohmann::json(record.differences));
      EXPECT_EQ(parsed.at("serial_number"), "A1B2");
      EXPECT_EQ(parsed.at("firmware"), "V1.02");
    }
  }
  EXPECT_EQ(batch::recordFormatFor("line.jsonl"), batch::RecordFormat::JsonLines);
  EXPECT_EQ(batch::recordFormatFor("line.csv"), batch::RecordFormat::Csv);
  // The ending decides, not "jsonl" elsewhere in the name.
  EXPECT_EQ(batch::recordFormatFor("jsonl.txt"), batch::RecordFormat::Csv);
}

// One port run against a simulated module. The members are built in the order they are declared,
// and fake must stay first because line and run are both constructed from it.
struct RecordedRun {
  RecordedRun(batch::Request request, sim::FaultOptions faults = {})
      : line(fake, faults), run("COM1", "COM1", request, {fake.clock, fake.port, fake.wallClock, fake.ports}) {}
  FakePlatform fake;
  ModuleLine line;
  batch::PortRun run;
  // Runs the port to its end on the fake clock, so the 60 seconds take no real time. The report
  // belongs to the run, so the reference is good only while this object lives.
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
  // Stops the test here if nothing was sent, since back() on an empty list is undefined.
  ASSERT_FALSE(switched.line.frames.empty());
  EXPECT_EQ(switched.line.frames.back()[link::CommandIndex], link::SoftVer) << "the version read comes last";

  // The second reply, the version's, never comes.
  RecordedRun unanswered(relay, {.dropEvery = 2});
  const batch::PortReport& quiet = unanswered.go();
  // Only the version is lost: the outcome stays a success with an empty firmware field, and the
  // relay output checked below shows that the command itself was carried out.
  EXPECT_EQ(quiet.outcome, Outcome::Succeeded) << quiet.error;
  EXPECT_EQ(quiet.firmware, "");
  EXPECT_TRUE(unanswered.line.module.state().relayOutputs[0]);

  // A diff that finds a difference still has the version.
  batch::Request diff;
  diff.command = Command::Diff;
  diff.readFirmware = true;
  // A count the simulated module does not hold, so the diff has something to find and fails.
  diff.file.alarmCount = 9;
  RecordedRun compared(diff);
  const batch::PortReport& differs = compared.go();
  EXPECT_EQ(differs.outcome, Outcome::Failed);
  EXPECT_EQ(differs.firmware, version);

  // readFirmware is left at its default here, and then no version request goes out at all.
  batch::Request plain;
  plain.command = Command::Relay;
  RecordedRun unrecorded(plain);
  EXPECT_EQ(unrecorded.go().firmware, "");
  EXPECT_NE(unrecorded.line.frames.back()[link::CommandIndex], link::SoftVer);
}

}  // namespace
}  // namespace rx::test
