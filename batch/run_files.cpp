/*
 * Ties up to three optional files to the runs. The order is open(), follow(), finish(): open()
 * leaves a writer in place for each file named, follow() connects those present to the runs'
 * signals, and finish() closes them and settles the exit status. The writers hold pointers to this
 * object's own files, and the handlers hold this object, so it must not move once they are set up.
 */
#include "batch/run_files.h"

#include <chrono>
#include <filesystem>

#include "batch/analog_watch.h"
#include "batch/run_record.h"
#include "module/analog_csv.h"

namespace rx::batch {
namespace {

std::filesystem::path pathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

// Opens a file of the run when it is named.
std::optional<std::string> openNamed(std::optional<LineFile>& file, const std::string& what, const std::string& name,
                                     LineFile::Mode mode, const TextShown& shown) {
  // The empty optional is how the later steps know that this file was not asked for.
  if (name.empty()) return std::nullopt;
  return file.emplace(what, name, shown).open(mode);
}

}  // namespace

std::optional<std::string> RunFiles::open(const RunFileNames& names, const TextShown& shown) {
  // The files are opened in turn and the first problem ends it, so a trace may already have been
  // replaced when the record is refused.
  if (auto problem = openNamed(traceFile_, "the trace", names.trace, LineFile::Mode::Replace, shown)) return problem;
  if (auto problem = openNamed(recordFile_, "the record", names.record, LineFile::Mode::Append, shown)) return problem;
  if (auto problem = openNamed(watchFile_, "the readings", names.watchCsv, LineFile::Mode::Append, shown))
    return problem;
  // Trace lines wait for the close to be flushed, unlike the record and the readings, so the
  // frames do not cost a flush each.
  if (traceFile_)
    trace_.emplace([file = &*traceFile_](const std::string& line) { file->write(line, LineFile::Flush::AtClose); },
                   [] { return std::chrono::system_clock::now(); });
  if (recordFile_)
    recorder_.emplace([file = &*recordFile_](const std::string& line) { file->write(line, LineFile::Flush::EachLine); },
                      records::recordFormatFor(pathOf(names.record)), recordFile_->empty());
  // An appended file that already has content keeps the header it began with.
  if (watchFile_ && watchFile_->empty()) watchFile_->write(module::analogCsvHeader(), LineFile::Flush::EachLine);
  return std::nullopt;
}

int RunFiles::finish(int status, std::FILE* err) {
  // A loss in one file does not keep the others from being closed. Only a status of 0 is raised,
  // so a 2 from the ports stays 2.
  for (std::optional<LineFile>* file : {&traceFile_, &recordFile_, &watchFile_})
    if (*file)
      if (const std::optional<std::string> lost = (*file)->close()) {
        std::fprintf(err, "rx58l0103-cli: %s\n", lost->c_str());
        if (status == 0) status = 1;
      }
  return status;
}

void RunFiles::follow(const std::vector<std::unique_ptr<PortRun>>& runs, const Request& request,
                      const std::vector<PortEntry>& ports, std::FILE* out) {
  // Copied because the handlers read it when a run ends, after this call has returned.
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
        // One time serves both the printed line and the CSV line, so the two can be matched.
        const std::string time = module::analogTime(std::chrono::system_clock::now());
        std::fprintf(out, "%s\n", watchLine(time, volts).c_str());
        std::fflush(out);
        if (watchFile_) watchFile_->write(module::analogCsvLine(time, volts), LineFile::Flush::EachLine);
      }));
    // A gap in the readings says why, among them.
    if (request.watch)
      connections_.emplace_back(run->reconnected.connect([out](const std::string& note) {
        // The note goes to the output alone; the CSV file keeps nothing but readings under its
        // header.
        std::fprintf(out, "%s\n", watchLine(module::analogTime(std::chrono::system_clock::now()), note).c_str());
        std::fflush(out);
      }));
  }
}

}  // namespace rx::batch
