// Where "read" saves: a name a port that no system takes for a device, one file a port
// and run, and a failed read beside the good file, never over it.
#include "batch/read_targets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/configuration_file.h"

namespace rx::batch {
namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own under the system's temporary one. Process id and test
// name together make it unique, so tests run at the same time in several processes do not meet.
// The folder goes with everything in it when the test ends.
struct ReadTargetsTest : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("rx-targets-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ReadTargetsTest() { fs::create_directories(folder); }
  ~ReadTargetsTest() override { fs::remove_all(folder); }

  std::string in(const std::string& name) const { return (folder / name).string(); }
  static std::string contents(const fs::path& file) {
    // Binary, so that no line ending is translated before the bytes are compared.
    std::ifstream text(file, std::ios::binary);
    std::stringstream read;
    read << text.rdbuf();
    return read.str();
  }
};

// Windows opens the device for such a name in any folder, whatever follows its first dot.
bool windowsDeviceName(const fs::path& file) {
  std::string base = file.filename().string();
  // Only the part before the first dot counts: "COM1.json" is judged as "COM1",
  // "module-NUL.x.json" as "module-NUL". Without a dot, find gives npos and the whole name stays.
  base = base.substr(0, base.find('.'));
  // The parameter is unsigned char because toupper is undefined for negative values, which a plain
  // char can hold.
  std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return std::toupper(c); });
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  // The length is tested first, so base[3] exists when it is read. "COM10" has five characters and
  // does not count.
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && std::isdigit(base[3]) != 0;
}

TEST_F(ReadTargetsTest, EachPortHasAFileNamedAfterItThatIsNoDeviceName) {
  // Two ports make the output a folder, and it does not exist beforehand: the directory check
  // below shows that readTargets creates it.
  const auto placed = readTargets(in("readings"), {"COM1", "COM2"});
  ASSERT_TRUE(std::holds_alternative<ReadTargets>(placed));
  const ReadTargets& targets = std::get<ReadTargets>(placed);
  EXPECT_TRUE(fs::is_directory(folder / "readings"));
  const struct {
    const char* port;
    const char* file;
  } cases[] = {
      {"COM1", "module-COM1.json"},     {"COM9", "module-COM9.json"},     {"/dev/ttyUSB0", "module-ttyUSB0.json"},
      {"CON", "module-CON.json"},       {"NUL.x", "module-NUL.x.json"},   {"lpt1", "module-lpt1.json"},
  };
  for (const auto& c : cases) {
    // Most of these ports were not among the two given to readTargets, so the name comes from the
    // port alone. Of "/dev/ttyUSB0" only the last part is kept.
    const fs::path file = readingFile(targets, c.port);
    EXPECT_EQ(file, folder / "readings" / c.file) << c.port;
    EXPECT_FALSE(windowsDeviceName(file)) << c.port;
    EXPECT_FALSE(windowsDeviceName(partialFile(file))) << c.port;
  }
  EXPECT_TRUE(windowsDeviceName("COM1.json")) << "the rule the names keep clear of";
  // For a single port with this output, the path given is the file itself and the port's name does
  // not appear in it.
  EXPECT_EQ(readingFile(std::get<ReadTargets>(readTargets(in("one.json"), {"COM1"})), "COM1"), folder / "one.json");
}

// Refused before any port opens: two ports that would share a file, and a place a file
// cannot go.
TEST_F(ReadTargetsTest, TwoPortsIntoOneFileAreRefused) {
  const struct {
    std::string output;
    std::vector<std::string> ports;
    const char* told;
  } cases[] = {
      {in("readings"), {"a/mod", "b/mod"}, "a/mod and b/mod would both be saved into "},
      {in("readings"), {"COM1", "/dev/x", "/dev/com1"}, "COM1 and /dev/com1 would both be saved into "},
      {in("missing/deeper/file.json"), {"COM1"}, "cannot write into "},
  };
  // Both "a/mod" and "b/mod" would become module-mod.json. COM1 and /dev/com1 differ only in case,
  // which is one file where the file system ignores case, and they are found although /dev/x
  // stands between them. The last output lies in a folder whose parent is missing too.
  for (const auto& c : cases) {
    const auto placed = readTargets(c.output, c.ports);
    ASSERT_TRUE(std::holds_alternative<std::string>(placed)) << c.told;
    // Position 0 means the message begins with the expected words; the path after them changes
    // with the temporary folder.
    EXPECT_EQ(std::get<std::string>(placed).find(c.told), 0u) << std::get<std::string>(placed);
  }
  EXPECT_TRUE(std::holds_alternative<ReadTargets>(readTargets(in("readings"), {"a/mod", "b/other"})));
}

TEST_F(ReadTargetsTest, APartialReadingGoesBesideTheFileAndLeavesIt) {
  EXPECT_EQ(partialFile("/x/good.json"), fs::path("/x/good.partial.json"));
  EXPECT_EQ(partialFile("/x/good"), fs::path("/x/good.partial"));

  // The temporary stream closes at the end of this statement, so the text is on disk before
  // anything is saved beside it.
  std::ofstream(folder / "good.json") << "what a good read saved";
  const ReadTargets targets = std::get<ReadTargets>(readTargets(in("good.json"), {"COM1"}));
  const auto shown = [](const Text& text) { return utf8(text); };
  PortReport report;
  report.port = "COM1";
  report.configuration = config::Configuration{};
  report.configuration->alarmCount = 4;
  // The result converts to false when the save worked. The second argument says whether the
  // reading is complete: false sends it to the partial file, true further down replaces good.json.
  ASSERT_FALSE(saveReading(report, false, targets, shown));
  EXPECT_EQ(contents(folder / "good.json"), "what a good read saved");
  EXPECT_EQ(report.reading, in("good.partial.json"));
  auto loaded = config::loadConfigurationFile(folder / "good.partial.json");
  ASSERT_TRUE(std::holds_alternative<config::ConfigurationDocument>(loaded));
  EXPECT_EQ(std::get<config::ConfigurationDocument>(loaded).configuration.alarmCount, 4);

  ASSERT_FALSE(saveReading(report, true, targets, shown));
  EXPECT_EQ(report.reading, in("good.json"));
  EXPECT_NE(contents(folder / "good.json"), "what a good read saved");
}

}  // namespace
}  // namespace rx::batch
