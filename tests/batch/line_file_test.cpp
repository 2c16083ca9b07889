// The files the command-line tool writes as its ports go: only a regular file is taken,
// and a line that cannot be written is told once, with the file and the system's reason.
#include "batch/line_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch/run_files.h"
#include "config/config_texts.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/not_files.h"

namespace rx::batch {
namespace {

namespace fs = std::filesystem;

struct LineFileTest : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("rx-lines-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  LineFileTest() { fs::create_directories(folder); }
  ~LineFileTest() override { fs::remove_all(folder); }

  static std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  LineFile named(const fs::path& file) const { return LineFile("the record", file.string(), utf8Of); }
  static std::string utf8Of(const Text& text) { return utf8(text); }
};

// A pipe without a reader is refused at once rather than waited for; /dev/full and
// /dev/null are devices like any other.
TEST_F(LineFileTest, WhatIsNoRegularFileIsRefusedBeforeALineGoes) {
  auto refused = test::notFilesIn(folder);
  refused.emplace_back("/dev/full", "/dev/full");
  refused.emplace_back("/dev/null", "/dev/null");
  for (const auto& [what, place] : refused)
    for (const LineFile::Mode mode : {LineFile::Mode::Replace, LineFile::Mode::Append}) {
      LineFile file = named(place);
      const std::optional<std::string> problem = file.open(mode);
      ASSERT_TRUE(problem) << what;
      EXPECT_EQ(*problem, "cannot write the record into " + place.string() + ": " + utf8(config::NotRegularFileReason))
          << what;
    }
  LineFile inFolder = named(folder);
  EXPECT_TRUE(inFolder.open(LineFile::Mode::Append));
}

// Appended through a link, to the file it names; a new or empty file is told as such, for
// its header.
TEST_F(LineFileTest, LinesGoToTheEndOfTheFileALinkNames) {
  std::ofstream(folder / "record.csv") << "header\n";
  fs::create_symlink("record.csv", folder / "link.csv");
  LineFile file = named(folder / "link.csv");
  ASSERT_FALSE(file.open(LineFile::Mode::Append));
  EXPECT_FALSE(file.empty());
  file.write("line", LineFile::Flush::EachLine);
  EXPECT_EQ(contents(folder / "record.csv"), "header\nline\n") << "flushed as written";
  EXPECT_FALSE(file.close());
  EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));

  LineFile fresh = named(folder / "new.csv");
  ASSERT_FALSE(fresh.open(LineFile::Mode::Replace));
  EXPECT_TRUE(fresh.empty());
}

// The disk fills up: the first line that cannot be written is the failure, told once
// with the file's name and why; whether it shows at the line or only when what was held
// is written at the end.
TEST_F(LineFileTest, ALineThatCannotBeWrittenIsToldOnceWithTheReason) {
  const std::string told = "lines lost: cannot write the record into " + (folder / "lines.txt").string() + ": " +
                           utf8(config::systemErrorReason(EFBIG));
  for (const LineFile::Flush flush : {LineFile::Flush::EachLine, LineFile::Flush::AtClose}) {
    LineFile file = named(folder / "lines.txt");
    ASSERT_FALSE(file.open(LineFile::Mode::Replace));
    std::optional<std::string> problem;
    {
      const test::FileSizeLimit full(16);
      for (int i = 0; i < 10; ++i) file.write("0123456789", flush);
      problem = file.close();
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, told);
    EXPECT_EQ(file.close(), problem) << "the same failure, not another";
  }
}

// The run's files: a lost line turns a run that succeeded into a failed one and is told
// once, beside the report; a failed run stays failed.
TEST_F(LineFileTest, ARunWhoseFileLostALineFails) {
  for (const int status : {0, 1}) {
    fs::remove(folder / "watch.csv");
    RunFiles files;
    {
      const test::FileSizeLimit full(0);  // the header of the new file already goes nowhere
      ASSERT_FALSE(files.open({"", "", (folder / "watch.csv").string()}, utf8Of));
    }
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* err = ::open_memstream(&text, &size);
    EXPECT_EQ(files.finish(status, err), 1);
    std::fclose(err);
    const std::string told(text, size);
    std::free(text);
    EXPECT_EQ(told, "rx58l0103-cli: lines lost: cannot write the readings into " + (folder / "watch.csv").string() +
                        ": " + utf8(config::systemErrorReason(EFBIG)) + "\n");
  }
}

}  // namespace
}  // namespace rx::batch
