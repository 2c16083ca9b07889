#include "records/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rx::test {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Expected: each line is in the file as soon as it is added, a CSV header only into an
// empty file, and a file reopened is appended to.
TEST(RecordFile, LinesArriveAtOnceAndAReopenedFileIsAppendedTo) {
  const fs::path folder = fs::temp_directory_path() / "rx-record-file-test";
  fs::create_directories(folder);
  const records::RunRecord record{"T", "COM1", "", "", "read", "ok", "", {}, "00ff"};
  for (const char* name : {"a.csv", "a.jsonl"}) {
    const fs::path file = folder / name;
    fs::remove(file);
    {
      const auto opened = records::RecordFile::open(file);
      ASSERT_NE(opened, nullptr);
      ASSERT_TRUE(opened->add(record));
      const std::string header = file.extension() == ".csv" ? records::recordHeader() + "\n" : "";
      const std::string line = records::recordLine(record, records::recordFormatFor(file)) + "\n";
      EXPECT_EQ(contents(file), header + line) << "flushed while the file is still open";
    }
    const std::string before = contents(file);
    ASSERT_TRUE(records::RecordFile::open(file)->add(record));
    EXPECT_EQ(contents(file), before + records::recordLine(record, records::recordFormatFor(file)) + "\n");
  }
  EXPECT_EQ(records::RecordFile::open(folder), nullptr) << "a folder";
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace rx::test
