// A file written whole or not at all, as the traffic log window saves its rows: the new
// bytes replace the file that was there, and a write that fails leaves it and nothing
// beside it.
#include "win32/window/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rx::win32 {
namespace {

namespace fs = std::filesystem;

struct TextFileTest : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / "rx-text-file-test";
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  static std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
};

TEST_F(TextFileTest, TheBytesReplaceTheFileThatWasThere) {
  const fs::path file = folder / "log.txt";
  std::ofstream(file) << "what was there, and longer than what comes";
  Text problem;
  ASSERT_TRUE(replaceFile(file, "a\tb\n\xE5\x8F\x91\n", problem));
  EXPECT_EQ(contents(file), "a\tb\n\xE5\x8F\x91\n");
  EXPECT_EQ(entries(), 1u) << "nothing left beside";
}

TEST_F(TextFileTest, AWriteThatFailsSaysWhyAndLeavesWhatWasThere) {
  const struct {
    const char* what;
    fs::path path;
  } cases[] = {
      {"a folder stands where the file goes", folder / "taken"},
      {"the folder does not exist", folder / "missing" / "log.txt"},
  };
  fs::create_directory(folder / "taken");
  std::ofstream(folder / "taken" / "inside.txt") << "kept";
  for (const auto& c : cases) {
    Text problem;
    EXPECT_FALSE(replaceFile(c.path, "new", problem)) << c.what;
    EXPECT_FALSE(problem.empty()) << c.what;
    EXPECT_EQ(contents(folder / "taken" / "inside.txt"), "kept") << c.what;
    EXPECT_EQ(entries(), 1u) << c.what << ": nothing left beside";
  }
}

}  // namespace
}  // namespace rx::win32
