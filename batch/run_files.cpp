#include "batch/run_files.h"

#include <chrono>
#include <filesystem>

#include "batch/analog_watch.h"
#include "batch/run_record.h"
#include "config/file_access.h"
#include "module/analog_csv.h"

namespace rx::batch {
namespace {

std::filesystem::path pathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

void writeLine(std::FILE* file, const std::string& line) {
  std::fprintf(file, "%s\n", line.c_str());
  std::fflush(file);
}

// An empty file is a new one: its first line is a header.
bool emptyAtEnd(std::FILE* file) {
  std::fseek(file, 0, SEEK_END);
  return std::ftell(file) == 0;
}

}  // namespace

std::optional<std::string> RunFiles::open(const RunFileNames& names) {
  if (!names.trace.empty()) {
    traceFile_.reset(config::openForWriting(pathOf(names.trace)));
    if (!traceFile_) return "cannot write the trace into " + names.trace;
    trace_.emplace([file = traceFile_.get()](const std::string& line) { std::fprintf(file, "%s\n", line.c_str()); },
                   [] { return std::chrono::system_clock::now(); });
  }
  if (!names.record.empty()) {
    recordFile_.reset(config::openForAppending(pathOf(names.record)));
    if (!recordFile_) return "cannot append the record to " + names.record;
    recorder_.emplace([file = recordFile_.get()](const std::string& line) { writeLine(file, line); },
                      records::recordFormatFor(pathOf(names.record)), emptyAtEnd(recordFile_.get()));
  }
  if (!names.watchCsv.empty()) {
    watchFile_.reset(config::openForAppending(pathOf(names.watchCsv)));
    if (!watchFile_) return "cannot append the readings to " + names.watchCsv;
    if (emptyAtEnd(watchFile_.get())) writeLine(watchFile_.get(), module::analogCsvHeader());
  }
  return std::nullopt;
}

void RunFiles::follow(const std::vector<std::unique_ptr<PortRun>>& runs, const Request& request,
                      const std::vector<PortEntry>& ports, std::FILE* out) {
  request_ = request;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    PortRun* run = runs[i].get();
    if (trace_) trace_->follow(run->report().port, run->frames());
    if (recorder_)
      connections_.emplace_back(run->ended.connect([this, run, serial = ports.at(i).serialNumber] {
        recorder_->add(recordOf(run->report(), request_, serial, records::isoLocalTime(std::chrono::system_clock::now())));
      }));
    if (request.watch)
      connections_.emplace_back(run->readingTaken.connect([this, out](const std::array<Text, 4>& volts) {
        const std::string time = module::analogTime(std::chrono::system_clock::now());
        writeLine(out, watchLine(time, volts));
        if (watchFile_) writeLine(watchFile_.get(), module::analogCsvLine(time, volts));
      }));
    // A gap in the readings says why, among them.
    if (request.watch)
      connections_.emplace_back(run->reconnected.connect([out](const std::string& note) {
        writeLine(out, watchLine(module::analogTime(std::chrono::system_clock::now()), note));
      }));
  }
}

}  // namespace rx::batch
