#pragma once
// The record of a run: a line per module and command, appended to a CSV or JSON-lines
// file, so a production line keeps what it did to each module.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/port_report.h"
#include "batch/port_run.h"
#include "config/configuration.h"
#include "config/field_id.h"

namespace rx::batch {

struct RunRecord {
  std::string time;  // ISO 8601, local with its offset
  std::string port;
  std::string serialNumber;  // the adapter's, where known
  std::string firmware;
  std::string command;
  std::string result;  // ok, failed or stopped
  std::string error;
  std::vector<std::string> differences;  // the file's keys of the fields that differ
  std::string digest;                    // FNV-1a 64 of the configuration's file text, hex
};

enum class RecordFormat { Csv, JsonLines };

// JSON lines when the file's name ends in ".jsonl", else CSV.
RecordFormat recordFormatFor(const std::string& path);

const char* commandName(Command command);

// "2026-12-14T10:40:09+08:00": the local time and its offset from UTC in seconds.
std::string isoTime(const std::tm& local, long offsetSeconds);
std::string isoLocalTime(std::chrono::system_clock::time_point when);

std::uint64_t fnv1a64(std::string_view bytes);
// The hash of the configuration's canonical file text, 16 hex digits.
std::string configurationDigest(const config::Configuration& configuration);


std::string recordHeader();  // the CSV header, without the line break
std::string recordLine(const RunRecord& record, RecordFormat format);

// What a run leaves in the record: a write and a diff digest the file, a read what it read.
RunRecord recordOf(const PortReport& report, const Request& request, std::string serialNumber, std::string time);

// Writes each record as a line to the sink, the CSV header first into an empty file.
class RunRecorder {
 public:
  using LineSink = std::function<void(const std::string&)>;
  RunRecorder(LineSink sink, RecordFormat format, bool fileEmpty);
  void add(const RunRecord& record);

 private:
  LineSink sink_;
  RecordFormat format_;
  bool headerDue_;
};

}  // namespace rx::batch
