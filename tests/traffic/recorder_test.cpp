// Frames on the link recorded with their times, and written to a trace file as lines.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "link/frame.h"
#include "tests/link/link_fixture.h"
#include "traffic/recorder.h"
#include "traffic/trace_file.h"
#include "traffic/trace_line.h"

namespace rx::test {
namespace {

// 2026-12-13 09:05:07 local time, and 42 ms.
std::chrono::system_clock::time_point localMorning() {
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, so 11 is December.
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 13;
  local.tm_hour = 9;
  local.tm_min = 5;
  local.tm_sec = 7;
  // A negative value leaves it to mktime to work out whether daylight saving applies on that date.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(42);
}

struct RecorderTest : LinkFixture, ::testing::Test {
  // The wall time stands still, so every trace line begins 09:05:07.042; the times between frames
  // come from the fixture's clock instead.
  traffic::Recorder recorder{line.observers, [] { return localMorning(); }};
  std::vector<traffic::FrameRecord> records;
  // Declared after records, so it is destroyed before the vector its handler fills.
  ScopedConnection recording =
      recorder.recorded.connect([this](const traffic::FrameRecord& r) { records.push_back(r); });

  // A received frame is recorded once the frame gap has passed. The query goes at 30 and its
  // answer, fed at once, is recorded at 130; the Relay frame, fed at 530, is recorded at 630,
  // hence 500 after the one before.
  void exchange() {
    clock.advance(30);
    tx.send({link::Alarm, link::OpQuery});
    port.feed(replyFrame(link::Alarm, {3, 5}));
    clock.advance(500);
    port.feed(replyFrame(link::Relay, {}));
    // Lets the gap after the Relay frame run out; without it there would be no third record.
    clock.advance(500);
  }
};

TEST_F(RecorderTest, EachFrameWithTheTimeSinceTheOneBefore) {
  exchange();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].direction, traffic::Direction::Sent);
  // Nothing came before the first frame, so the 30 ms ahead of it are not counted.
  EXPECT_EQ(records[0].sincePrevious.count(), 0);
  EXPECT_EQ(records[1].direction, traffic::Direction::Received);
  EXPECT_EQ(records[1].sincePrevious.count(), link::FrameGapMs);
  EXPECT_EQ(records[2].sincePrevious.count(), 500);
  EXPECT_EQ(records[2].verdict, link::Verdict::UnknownCommand);
  const Bytes answer = replyFrame(link::Alarm, {3, 5});
  EXPECT_EQ(Bytes(records[1].frame().begin(), records[1].frame().end()), answer);
}

TEST_F(RecorderTest, TraceFileHoldsOneLineAFrame) {
  const auto path = std::filesystem::path(::testing::TempDir()) / "recorder_test_trace.txt";
  {
    // The trace lives only in this block, so it is gone before the file is read back.
    traffic::TraceFile trace(recorder, path);
    ASSERT_TRUE(trace.isOpen());
    exchange();
  }
  std::vector<std::string> lines;
  {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
  }
  // Windows removes no file still open.
  std::filesystem::remove(path);
  // Checked after the file is removed, as a failed ASSERT leaves the test at once and would leave
  // the file behind.
  ASSERT_EQ(lines.size(), 3u);
  // The last field tells why a frame was dropped, so the line of an accepted frame ends in a bare
  // tab.
  EXPECT_EQ(lines[0], "09:05:07.042\t+0\t发送\t1F 2F 3F 4F 5F 6F 7F 8F 03 03\tAlarm 查询\t");
  EXPECT_EQ(lines[1], "09:05:07.042\t+100\t接收\t1F 2F 3F 4F 5F 6F 7F 8F 03 03 03 05\tAlarm 次数 3, 间隔 5\t");
  EXPECT_EQ(lines[2], "09:05:07.042\t+500\t接收\t1F 2F 3F 4F 5F 6F 7F 8F 08 03\tRelay\t丢弃：不处理的命令");
}

TEST(TraceFile, AFolderThatIsNotThereIsNotOpened) {
  LinkFixture fixture;
  traffic::Recorder recorder{fixture.line.observers, [] { return std::chrono::system_clock::now(); }};
  traffic::TraceFile trace(recorder, "/nonexistent-folder/trace.txt");
  EXPECT_FALSE(trace.isOpen());
}

}  // namespace
}  // namespace rx::test
