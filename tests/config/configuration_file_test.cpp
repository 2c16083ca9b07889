// Configuration files on disk: loaded whole or refused, saved whole or not at all.
#include "config/configuration_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "config/config_texts.h"
#include "tests/config/sample_configurations.h"

namespace rx::test {
namespace {

namespace fs = std::filesystem;
using config::FileProblem;

// Root reads and writes anything: while this lives, it acts as a user without rights.
struct AsUserWithoutRights {
  const bool root = ::geteuid() == 0;
  AsUserWithoutRights() {
    if (root) {
      EXPECT_EQ(::seteuid(65534), 0);
    }
  }
  ~AsUserWithoutRights() {
    if (root) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }
  AsUserWithoutRights(const AsUserWithoutRights&) = delete;
  AsUserWithoutRights& operator=(const AsUserWithoutRights&) = delete;
};

struct ConfigurationFileTest : ::testing::Test {
  fs::path folder = fs::temp_directory_path() /
                    ("rx-config-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  config::ConfigurationDocument document{everyFieldKnown(), u"柜 2"};

  ConfigurationFileTest() { fs::create_directories(folder); }
  ~ConfigurationFileTest() override {
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
  }

  static void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Only the file itself is left in the folder: nothing written beside it stays.
  std::size_t filesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
};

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
  const fs::path locked = folder / "locked.json";
  write(locked, "{}");
  fs::permissions(locked, fs::perms::none);
  // A pipe nobody writes to: opening it to read would wait for ever.
  const fs::path pipe = folder / "pipe.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink(folder / "gone.json", folder / "dangling.json");
  const struct {
    fs::path file;
    rx::Text rule;
  } cases[] = {
      {large, config::TooLargeRule},
      {folder, config::cannotReadRule(config::FolderReason)},
      {folder / "missing.json", config::cannotReadRule(config::FileNotFoundReason)},
      {folder / "missing" / "a.json", config::cannotReadRule(config::FileNotFoundReason)},
      {folder / "dangling.json", config::cannotReadRule(config::FileNotFoundReason)},
      {large / "a.json", config::cannotReadRule(config::FileNotFoundReason)},  // a file taken for a folder
      {locked, config::cannotReadRule(config::NoReadRightsReason)},
      {pipe, config::cannotReadRule(config::NotRegularFileReason)},
      {"/dev/null", config::cannotReadRule(config::NotRegularFileReason)},
  };
  fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  const AsUserWithoutRights user;
  for (const auto& c : cases) {
    const auto loaded = config::loadConfigurationFile(c.file);
    ASSERT_TRUE(std::holds_alternative<FileProblem>(loaded)) << c.file;
    const FileProblem& problem = std::get<FileProblem>(loaded);
    EXPECT_EQ(problem.file, c.file);
    EXPECT_EQ(problem.line, 0);
    EXPECT_EQ(problem.rule, c.rule) << utf8(problem.rule);
  }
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

TEST_F(ConfigurationFileTest, NoRightsInTheFolderIsRefusedAndTheFileKept) {
  const fs::path file = folder / "locked.json";
  write(file, "what was there");
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const std::optional<FileProblem> problem = [&] {
    const AsUserWithoutRights user;
    return config::saveConfigurationFile(file, document);
  }();
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->rule, config::cannotSaveRule(config::NoRightsReason));
  EXPECT_EQ(contents(file), "what was there");
}

}  // namespace
}  // namespace rx::test
