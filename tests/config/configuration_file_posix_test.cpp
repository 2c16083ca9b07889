// Configuration files on disk where POSIX decides: rights, pipes, devices and links.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/config_texts.h"
#include "config/configuration_file.h"
#include "tests/config/configuration_file_fixture.h"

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

TEST_F(ConfigurationFileTest, FilesThatCannotBeReadWithoutRightsOrThatAreNoFilesAreRefusedWhole) {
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
      {folder / "dangling.json", config::cannotReadRule(config::FileNotFoundReason)},
      {locked, config::cannotReadRule(config::NoReadRightsReason)},
      {pipe, config::cannotReadRule(config::NotRegularFileReason)},
      {"/dev/null", config::cannotReadRule(config::NotRegularFileReason)},
  };
  fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  const AsUserWithoutRights user;
  for (const auto& c : cases) expectRefusedWhole(c.file, c.rule);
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
