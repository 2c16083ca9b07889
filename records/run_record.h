#pragma once
// The record of modules done: a line per module and command, appended to a CSV or
// JSON-lines file, so a production line keeps what it did to each module. The
// command-line tool and the window write the same lines.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/configuration.h"
#include "config/field_id.h"
#include "platform/local_time.h"

namespace rx::records {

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
RecordFormat recordFormatFor(const std::filesystem::path& path);

// A record's time: "2026-12-14T10:40:09+08:00", the local time and its offset from UTC.
using rx::isoLocalTime;
using rx::isoTime;

std::uint64_t fnv1a64(std::string_view bytes);
// The hash of the configuration's canonical file text, 16 hex digits.
std::string configurationDigest(const config::Configuration& configuration);

// Adds the file's key of a field to a record's differences, once: a channel's five
// number boxes are one list in the file.
void addFieldKey(std::vector<std::string>& keys, const config::FieldId& id);

std::string recordHeader();  // the CSV header, without the line break
std::string recordLine(const RunRecord& record, RecordFormat format);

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

}  // namespace rx::records
