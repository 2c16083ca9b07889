// Configuration files on disk where POSIX decides: rights, pipes, devices and links.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/config_texts.h"
#include "config/configuration_file.h"
#include "tests/config/configuration_file_fixture.h"
#include "tests/support/not_files.h"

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

// A save never replaces what is not a file: the device, the pipe or the socket stays
// what it was, and nothing is left beside it.
TEST_F(ConfigurationFileTest, ASaveOntoWhatIsNoFileIsRefusedAndLeavesItThere) {
  const auto notFiles = notFilesIn(folder);
  ASSERT_GE(notFiles.size(), 2u);
  for (const auto& [what, place] : notFiles) {
    const fs::file_type before = fs::symlink_status(place).type();
    const std::optional<FileProblem> problem = config::saveConfigurationFile(place, document);
    ASSERT_TRUE(problem) << what;
    EXPECT_EQ(problem->rule, config::cannotSaveRule(config::NotRegularFileReason)) << what << ": " << utf8(problem->rule);
    EXPECT_EQ(fs::symlink_status(place).type(), before) << what;
    // Through a link to it, too.
    const fs::path link = folder / ("link to " + place.filename().string());
    fs::create_symlink(place, link);
    EXPECT_TRUE(config::saveConfigurationFile(link, document)) << what;
    EXPECT_EQ(fs::symlink_status(place).type(), before) << what;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << what;
  }
  EXPECT_EQ(filesInFolder(), 2 * notFiles.size()) << "nothing left beside";
}

// A save through a link writes the file the link names, whole, in that file's folder; the
// link stays a link. A link to nothing yet makes the file it names.
TEST_F(ConfigurationFileTest, ASaveThroughALinkWritesTheFileItNames) {
  fs::create_directories(folder / "target");
  fs::create_directories(folder / "links");
  const struct {
    const char* what;
    fs::path link;
    fs::path to;
    fs::path named;
    bool there;
  } cases[] = {
      {"a relative link", folder / "links" / "relative.json", "../target/saved.json", folder / "target" / "saved.json",
       true},
      {"an absolute link", folder / "links" / "absolute.json", folder / "target" / "saved.json",
       folder / "target" / "saved.json", true},
      {"a link to a link", folder / "links" / "chained.json", "relative.json", folder / "target" / "saved.json", true},
      {"a link to nothing yet", folder / "links" / "dangling.json", "../target/new.json", folder / "target" / "new.json",
       false},
  };
  for (const auto& c : cases) {
    fs::create_symlink(c.to, c.link);
    if (c.there) write(c.named, "what was there");
    ASSERT_FALSE(config::saveConfigurationFile(c.link, document)) << c.what;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c.link))) << c.what;
    EXPECT_EQ(fs::read_symlink(c.link), c.to) << c.what;
    auto loaded = config::loadConfigurationFile(c.named);
    ASSERT_TRUE(std::holds_alternative<config::ConfigurationDocument>(loaded)) << c.what;
    EXPECT_EQ(std::get<config::ConfigurationDocument>(loaded).configuration, document.configuration) << c.what;
  }
  // Nothing was written beside the links, and nothing is left beside the files.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "links"), fs::directory_iterator()), 4);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "target"), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace rx::test
