// The window's record of modules done: a line for each 查  询 and 设  置 while a file is
// chosen, and a file that cannot take lines refused with its name.
#include "tool/module_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/file_format.h"
#include "tests/channels/channel_bench.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

namespace fs = std::filesystem;

// Splits at every comma and gives quotes no special meaning, so a cell that held a comma would
// come out as two.
std::vector<std::string> csvCells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  // getline yields nothing after a closing comma, so the empty last cell is added here: "a,b,"
  // gives three cells.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// The record refers to the table, exchange and version, so it is declared after them and destroyed
// before them. The folder takes the running test's name, which keeps the tests apart and means a
// bench can be built only inside a test.
struct RecordBench : ChannelBench {
  ModuleLine line{fake, {}, readableState()};
  channels::TableExchange exchange{table};
  maintenance::Version version{windows};
  ModuleRecord record{windows, table, exchange, version};
  const fs::path folder =
      fs::temp_directory_path() /
      (std::string("rx-module-record-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());

  RecordBench() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);  // what a run cut short left
    fs::create_directories(folder);
    // A fixed time lets a whole line be compared, time cell included.
    record.now = [] { return std::string("2026-12-14T10:00:00+08:00"); };
  }
  ~RecordBench() {
    record.stop();  // Windows keeps an open file's folder
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Twenty seconds of virtual time let the sequence finish, and the lock shows whether it did. A
  // failed ASSERT leaves only this helper; the test itself goes on.
  void run(Button& button) {
    press(button);
    fake.clock.advance(20'000);
    ASSERT_TRUE(unlocked());
  }
  // Reads the file afresh while the record may still have it open, so a line counts only once it
  // has reached the file. A file that cannot be read gives an empty list.
  std::vector<std::string> lines(const fs::path& file) const {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string l; std::getline(in, l);) all.push_back(l);
    return all;
  }
};

TEST(ModuleRecordTest, EachQueryAndSetAddsALineWithWhatWasWrittenAndTheTablesDigest) {
  RecordBench bench;
  const fs::path file = bench.folder / "bench.csv";
  ASSERT_TRUE(bench.record.recordTo(file));
  bench.run(bench.version.readButton);
  bench.run(bench.table.queryAllButton);
  // Taken before the count is edited, as the digest follows what the table shows at the moment.
  const std::string readDigest = records::configurationDigest(bench.table.shown());
  bench.table.alarmCount.setText(u"7");
  bench.table.marks.setMarked({config::Field::AlarmCount}, true);
  bench.run(bench.table.setAllButton);
  const std::string writeDigest = records::configurationDigest(bench.table.shown());
  // Were the two equal, the check of the write line's digest could not tell it from the read's.
  ASSERT_NE(readDigest, writeDigest);

  const std::vector<std::string> written = bench.lines(file);
  // The header and two lines: reading the version adds none of its own, but fills the firmware
  // cell of the lines after it.
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[0], records::recordHeader());
  const std::string firmware = utf8(bench.version.versionField.text());
  ASSERT_FALSE(firmware.empty());
  EXPECT_EQ(csvCells(written[1]),
            (std::vector<std::string>{"2026-12-14T10:00:00+08:00", "COM1", "", firmware, "read", "ok", "", "", readDigest}));
  const std::vector<std::string> write = csvCells(written[2]);
  ASSERT_EQ(write.size(), 9u);
  EXPECT_EQ(write[4], "write");
  EXPECT_EQ(write[5], "ok");
  EXPECT_NE(write[7].find(config::fieldKey({config::Field::AlarmCount})), std::string::npos) << write[7];
  EXPECT_EQ(write[8], writeDigest);

  // Stopped: nothing more is added, and a new file takes lines again without a header
  // twice.
  bench.fake.boxes.expect(u"正在记录到 " + file.u16string() + u"\n是否停止记录？", IdYes);
  // With a file chosen the same button offers to stop, and the scripted yes ends the recording.
  bench.record.recordButton.press();
  EXPECT_EQ(bench.record.file(), nullptr);
  bench.run(bench.table.queryAllButton);
  EXPECT_EQ(bench.lines(file).size(), 3u);
  ASSERT_TRUE(bench.record.recordTo(file));
  bench.run(bench.table.queryAllButton);
  const std::vector<std::string> appended = bench.lines(file);
  // Three lines from before and one new; a repeated header would make five.
  ASSERT_EQ(appended.size(), 4u);
  EXPECT_EQ(csvCells(appended[3])[4], "read");
}

TEST(ModuleRecordTest, AFileThatCannotBeOpenedIsRefusedByNameAndThePressAsksForAnother) {
  RecordBench bench;
  // Scripted before the call, because the box is shown inside recordTo.
  bench.fake.boxes.expect(u"无法打开记录文件 " + bench.folder.u16string());
  EXPECT_FALSE(bench.record.recordTo(bench.folder));  // a folder takes no lines
  EXPECT_EQ(bench.record.file(), nullptr);
  bool asked = false;
  bench.record.fileWanted.connect([&] { asked = true; });
  // With no file chosen the press must raise fileWanted. No box is scripted here, so an offer to
  // stop would fail the test.
  bench.record.recordButton.press();
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace rx::test
