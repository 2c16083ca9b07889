// The record's lines: CSV quoting, the time and digest they carry, the header of a new
// file, and JSON lines.
#include "records/run_record.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/file_format.h"
#include "platform/csv.h"

namespace rx::test {
namespace {

// Pins down the text a run record turns into, first piece by piece and then as a whole line.
// Quoting, timestamps and the digest are each compared with fixed or recomputed strings. The last
// test then gives a recorder a callback that gathers its lines in memory, adds one record twice in
// each setting, and checks both the number of lines and the content of the last.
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
  EXPECT_EQ(csvRow({"a", "b,c", "\""}), "a,\"b,c\",\"\"\"\"");
}

TEST(RunRecord, TimesCarryTheirOffset) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so month 11 is December.
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 4;
  local.tm_hour = 9;
  local.tm_min = 5;
  local.tm_sec = 7;
  // The offset is passed in seconds beside the broken-down time, which keeps the result free of
  // the machine's time zone. The sign covers hours and minutes together: -12600 is written -03:30.
  const struct {
    long offset;
    std::string written;
  } cases[] = {
      {8 * 3600, "2026-12-04T09:05:07+08:00"},
      {0, "2026-12-04T09:05:07+00:00"},
      {-(3 * 3600 + 30 * 60), "2026-12-04T09:05:07-03:30"},
      {5 * 3600 + 45 * 60, "2026-12-04T09:05:07+05:45"},
  };
  for (const auto& c : cases) EXPECT_EQ(records::isoTime(local, c.offset), c.written);
  // A watch's readings may come twice a second: their times keep the milliseconds.
  EXPECT_EQ(isoTime(local, 8 * 3600, 5), "2026-12-04T09:05:07.005+08:00");
  EXPECT_EQ(isoTime(local, -3600, 999), "2026-12-04T09:05:07.999-01:00");
  // The machine's zone is unknown here, so only positions are checked: characters 0 to 18 are date
  // and time, 19 to 22 the milliseconds, and the offset starts at 23.
  const auto moment = std::chrono::system_clock::from_time_t(1797220800) + std::chrono::milliseconds(250);
  EXPECT_TRUE(isoLocalTime(moment, true).substr(19, 4) == ".250") << isoLocalTime(moment, true);
  // With those four characters cut out, the long form must equal the short one.
  EXPECT_EQ(isoLocalTime(moment, true).substr(0, 19) + isoLocalTime(moment, true).substr(23), isoLocalTime(moment));
}

TEST(RunRecord, TheDigestIsFnv1a64OfTheCanonicalFileText) {
  // The published FNV-1a 64-bit test vectors.
  EXPECT_EQ(records::fnv1a64(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(records::fnv1a64("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(records::fnv1a64("foobar"), 0x85944171f73967e8ull);

  config::Configuration a;
  a.alarmCount = 3;
  config::Configuration b = a;
  b.channels[4].thresholdTenths = 50;
  // Sixteen hex digits, padded with zeros, and the terminator.
  char expected[17];
  std::snprintf(expected, sizeof expected, "%016llx",
                static_cast<unsigned long long>(records::fnv1a64(config::writeDocument({a, std::nullopt}))));
  EXPECT_EQ(records::configurationDigest(a), expected);
  // The two configurations differ in a single threshold of one channel, and that must be enough to
  // change the digest.
  EXPECT_NE(records::configurationDigest(a), records::configurationDigest(b));
  EXPECT_EQ(records::configurationDigest(b), records::configurationDigest(b));
}

TEST(RunRecord, ANewCsvFileGetsItsHeaderOnceAndJsonLinesNone) {
  records::RunRecord record{"2026-12-04T09:05:07+08:00", "COM3", "A1B2", "V1.02", "write", "failed",
                          "no answer, \"version\"", {"alarm.count", "numbers.1"}, "00ff"};
  const struct {
    records::RecordFormat format;
    bool empty;
    std::size_t headers;
  } cases[] = {
      {records::RecordFormat::Csv, true, 1},
      {records::RecordFormat::Csv, false, 0},
      {records::RecordFormat::JsonLines, true, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    // The recorder is told whether the file is empty and gets no file to look at, so the caller
    // has to pass this correctly.
    records::RunRecorder recorder([&lines](const std::string& line) { lines.push_back(line); }, c.format, c.empty);
    recorder.add(record);
    recorder.add(record);
    // Two records, plus the header where one is due: 3 lines for the empty CSV file, 2 otherwise.
    ASSERT_EQ(lines.size(), 2 + c.headers);
    if (c.headers == 1) {
      EXPECT_EQ(lines[0], records::recordHeader());
    }
    const std::string& last = lines.back();
    if (c.format == records::RecordFormat::Csv) {
      // The error holds a comma and quotes, so it is quoted with its quotes doubled; the
      // differences are joined by ";" and so stay one unquoted field.
      EXPECT_EQ(last,
                "2026-12-04T09:05:07+08:00,COM3,A1B2,V1.02,write,failed,\"no answer, \"\"version\"\"\","
                "alarm.count;numbers.1,00ff");
    } else {
      // Parsed before comparing, so the order of the keys does not matter.
      const nlohmann::json parsed = nlohmann::json::parse(last);
      EXPECT_EQ(parsed.at("error"), record.error);
      EXPECT_EQ(parsed.at("differences"), nlohmann::json(record.differences));
      EXPECT_EQ(parsed.at("serial_number"), "A1B2");
      EXPECT_EQ(parsed.at("firmware"), "V1.02");
    }
  }
  EXPECT_EQ(records::recordFormatFor("line.jsonl"), records::RecordFormat::JsonLines);
  EXPECT_EQ(records::recordFormatFor("line.csv"), records::RecordFormat::Csv);
  // Only the extension decides: "jsonl" as the name in front of .txt still means CSV.
  EXPECT_EQ(records::recordFormatFor("jsonl.txt"), records::RecordFormat::Csv);
}
}  // namespace
}  // namespace rx::test
