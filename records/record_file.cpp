/*
 * Opens a record file for appending and passes the recorder's lines to its stream, flushing after
 * each.
 */
#include "records/record_file.h"

namespace rx::records {

std::unique_ptr<RecordFile> RecordFile::open(const std::filesystem::path& path) {
  std::error_code error;
  // Must be asked before the stream opens, since opening creates a missing file. A failed size
  // query does not count as empty.
  const bool empty = !std::filesystem::exists(path, error) || std::filesystem::file_size(path, error) == 0;
  std::unique_ptr<RecordFile> file(new RecordFile(path, empty));
  if (!file->stream_.is_open()) return nullptr;
  return file;
}

RecordFile::RecordFile(std::filesystem::path path, bool empty)
    : path_(std::move(path)),
      stream_(path_, std::ios::app | std::ios::binary),
      recorder_([this](const std::string& line) { stream_ << line << '\n' << std::flush; },
                recordFormatFor(path_), empty) {}

bool RecordFile::add(const RunRecord& record) {
  recorder_.add(record);
  return static_cast<bool>(stream_);
}

}  // namespace rx::records
