/*
 * Turns the record of one run into a line of CSV or JSON and hands it to a sink. The recorder
 * keeps only the format and whether a CSV header is still owed, so where the lines go is up to its
 * owner.
 */
#include "records/run_record.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "config/file_format.h"
#include "platform/csv.h"
#include "platform/local_time.h"

namespace rx::records {
namespace {

// Joins with semicolons, so the list stays one CSV field: keys a and b become "a;b".
std::string joinedKeys(const std::vector<std::string>& keys) {
  std::string all;
  for (const std::string& key : keys) all += (all.empty() ? "" : ";") + key;
  return all;
}

}  // namespace

RecordFormat recordFormatFor(const std::filesystem::path& path) {
  return path.extension() == ".jsonl" ? RecordFormat::JsonLines : RecordFormat::Csv;
}

// XORs each byte in before multiplying, as FNV-1a requires; the product wraps at 64 bits. Empty
// input returns the starting value.
std::uint64_t fnv1a64(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string configurationDigest(const config::Configuration& configuration) {
  // Sixteen digits and the closing null; small hashes are padded with leading zeros.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx",
                static_cast<unsigned long long>(fnv1a64(config::writeDocument({configuration, std::nullopt}))));
  return text;
}

void addFieldKey(std::vector<std::string>& keys, const config::FieldId& id) {
  if (const std::string key = config::fieldKey(id); std::find(keys.begin(), keys.end(), key) == keys.end())
    keys.push_back(key);
}

// The names must keep the order in which recordLine() lists the CSV fields.
std::string recordHeader() {
  return "time,port,serial_number,firmware,command,result,error,differences,configuration_fnv1a64";
}

std::string recordLine(const RunRecord& r, RecordFormat format) {
  if (format == RecordFormat::Csv)
    return csvRow({r.time, r.port, r.serialNumber, r.firmware, r.command, r.result, r.error, joinedKeys(r.differences),
                   r.digest});
  // The ordered type keeps the keys as listed here; the differences stay an array.
  const nlohmann::ordered_json line{{"time", r.time},
                                    {"port", r.port},
                                    {"serial_number", r.serialNumber},
                                    {"firmware", r.firmware},
                                    {"command", r.command},
                                    {"result", r.result},
                                    {"error", r.error},
                                    {"differences", r.differences},
                                    {"configuration_fnv1a64", r.digest}};
  // Text that is not UTF-8 is replaced rather than failing the line.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Only an empty CSV file is owed a header; JSON lines carry their own keys.
RunRecorder::RunRecorder(LineSink sink, RecordFormat format, bool fileEmpty)
    : sink_(std::move(sink)), format_(format), headerDue_(fileEmpty && format == RecordFormat::Csv) {}

void RunRecorder::add(const RunRecord& record) {
  if (headerDue_) sink_(recordHeader());
  headerDue_ = false;
  sink_(recordLine(record, format_));
}

}  // namespace rx::records
