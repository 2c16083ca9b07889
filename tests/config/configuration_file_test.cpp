// Configuration files on disk: loaded whole or refused, saved whole or not at all.
#include "config/configuration_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "config/config_texts.h"
#include "tests/config/configuration_file_fixture.h"

namespace rx::test {
namespace {

namespace fs = std::filesystem;
using config::FileProblem;

TEST_F(ConfigurationFileTest, SavedThenLoaded) {
  const fs::path file = folder / "a.json";
  ASSERT_FALSE(config::saveConfigurationFile(file, document));
  const auto loaded = config::loadConfigurationFile(file);
  ASSERT_TRUE(std::holds_alternative<config::ConfigurationDocument>(loaded));
  EXPECT_EQ(std::get<config::ConfigurationDocument>(loaded), document);
  EXPECT_EQ(filesInFolder(), 1u);

  // Saving again replaces the file.
  document.note.reset();
  ASSERT_FALSE(config::saveConfigurationFile(file, document));
  EXPECT_EQ(contents(file), config::writeDocument(document));
}

TEST_F(ConfigurationFileTest, AProblemNamesTheFileTheLineTheKeyAndTheRule) {
  const fs::path file = folder / "b.json";
  write(file, "{\"format\": \"rx58l0103-configuration\", \"version\": 1,\n\"alarm\": {\"count\": 20}}");
  const auto loaded = config::loadConfigurationFile(file);
  ASSERT_TRUE(std::holds_alternative<FileProblem>(loaded));
  EXPECT_EQ(std::get<FileProblem>(loaded).message(),
            u"配置文件“" + fromUtf8(file.string()) + u"”第 2 行，“alarm.count”：应为 1 到 15 的整数");
}

TEST_F(ConfigurationFileTest, FilesThatCannotBeReadAreRefusedWhole) {
  const fs::path large = folder / "large.json";
  write(large, std::string(config::FileSizeLimit + 1, ' '));
  const struct {
    fs::path file;
    rx::Text rule;
  } cases[] = {
      {large, config::TooLargeRule},
      {folder, config::cannotReadRule(config::FolderReason)},
      {folder / "missing.json", config::cannotReadRule(config::FileNotFoundReason)},
      {folder / "missing" / "a.json", config::cannotReadRule(config::FileNotFoundReason)},
      {large / "a.json", config::cannotReadRule(config::FileNotFoundReason)},  // a file taken for a folder
  };
  for (const auto& c : cases) expectRefusedWhole(c.file, c.rule);
}

// The reasons are the tool's own words, in the operator's language; an error without
// words of its own is named by its number and symbol, never by the C library's English.
TEST(SystemErrorReasons, AreTheToolsOwnWords) {
  const struct {
    int error;
    rx::Text reading;
    rx::Text writing;
  } cases[] = {
      {ENOENT, config::FileNotFoundReason, config::NoSuchFolderReason},
      {EACCES, config::NoReadRightsReason, config::NoRightsReason},
      {ENOSPC, config::DiskFullReason, config::DiskFullReason},
      {EIO, config::InputOutputReason, config::InputOutputReason},
      {EMFILE, config::TooManyFilesReason, config::TooManyFilesReason},
      {EXDEV, u"系统错误 " + asciiText(std::to_string(EXDEV)) + u"（EXDEV）",
       u"系统错误 " + asciiText(std::to_string(EXDEV)) + u"（EXDEV）"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8(config::readErrorReason(c.error)), utf8(c.reading)) << c.error;
    EXPECT_EQ(utf8(config::systemErrorReason(c.error)), utf8(c.writing)) << c.error;
  }
}

// Any text file, as the traffic log's rows are saved: the new bytes replace the file that
// was there, and a write that fails leaves it and nothing beside it.
TEST_F(ConfigurationFileTest, TheBytesReplaceTheFileThatWasThere) {
  const fs::path file = folder / "log.txt";
  write(file, "what was there, and longer than what comes");
  ASSERT_FALSE(config::replaceFileWhole(file, "a\tb\n\xE5\x8F\x91\n"));
  EXPECT_EQ(contents(file), "a\tb\n\xE5\x8F\x91\n");
  EXPECT_EQ(filesInFolder(), 1u) << "nothing left beside";
}

TEST_F(ConfigurationFileTest, AWriteThatFailsSaysWhyAndLeavesWhatWasThere) {
  const struct {
    const char* what;
    fs::path path;
  } cases[] = {
      {"a folder stands where the file goes", folder / "taken"},
      {"the folder does not exist", folder / "missing" / "log.txt"},
  };
  fs::create_directory(folder / "taken");
  write(folder / "taken" / "inside.txt", "kept");
  for (const auto& c : cases) {
    const std::optional<Text> problem = config::replaceFileWhole(c.path, "new");
    ASSERT_TRUE(problem) << c.what;
    EXPECT_FALSE(problem->empty()) << c.what;
    EXPECT_EQ(contents(folder / "taken" / "inside.txt"), "kept") << c.what;
    EXPECT_EQ(filesInFolder(), 1u) << c.what << ": nothing left beside";
  }
}

TEST_F(ConfigurationFileTest, AFolderChosenIsRefused) {
  const std::optional<FileProblem> problem = config::saveConfigurationFile(folder, document);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->rule, config::cannotSaveRule(config::FolderReason));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(filesInFolder(), 0u);
}

TEST_F(ConfigurationFileTest, AFailedSaveKeepsTheExistingFileAsItWas) {
  const fs::path file = folder / "kept.json";
  write(file, "what was there");
  // The place beside the file is taken by a folder, so writing there fails.
  fs::create_directory(folder / "kept.json.saving");
  const std::optional<FileProblem> problem = config::saveConfigurationFile(file, document);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->file, file);
  EXPECT_EQ(problem->rule, config::cannotSaveRule(config::FolderReason));
  EXPECT_EQ(contents(file), "what was there");
}


}  // namespace
}  // namespace rx::test
