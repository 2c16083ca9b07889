#pragma once
// The record's file: opened for appending, each line written whole and flushed at once,
// so a crash loses nothing already written.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "records/run_record.h"

namespace rx::records {

class RecordFile {
 public:
  // None when the file cannot be opened for appending. The format follows the name.
  static std::unique_ptr<RecordFile> open(const std::filesystem::path& path);

  const std::filesystem::path& path() const { return path_; }
  // False once a line could not be written whole.
  bool add(const RunRecord& record);

 private:
  RecordFile(std::filesystem::path path, bool empty);

  std::filesystem::path path_;
  std::ofstream stream_;
  RunRecorder recorder_;
};

}  // namespace rx::records
