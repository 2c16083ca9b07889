// The live reading of the analog inputs on "调试功能", against the simulator on the
// virtual clock: paced by the second and by the line, stopped by the operator, the page,
// a sequence, a re-select or a lost line, and the readings it keeps and saves.
#include "maintenance/live_readings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "link/frame.h"
#include "numbers/numbers.h"
#include "sim/factory_defaults.h"
#include "tests/channels/module_line.h"
#include "tests/maintenance/maintenance_bench.h"

namespace rx::test {
namespace {

using namespace std::chrono_literals;

sim::ModuleState inputsAt(module::AnalogBytes inputs) {
  sim::ModuleState state = sim::factoryDefaults();
  std::copy(inputs.begin(), inputs.end(), state.analogInputs.begin());
  return state;
}

// The debug page shown, the simulator on the line.
struct LiveBench : MaintenanceBench {
  explicit LiveBench(sim::FaultOptions faults = {}) : line(fake, faults, inputsAt({20, 30, 50, 80})) {
    main.choosePage(app::MainWindow::DebugPage);
    sent_ = windows.link.observers.sent.connect([this](const link::SentFrame& f) {
      if (f.bytes[link::CommandIndex] == link::ADRead) readsSentAt.push_back(fake.clock.now());
    });
  }

  maintenance::LiveReadings& live = maintenance.liveReadings;
  numbers::Numbers numbers{windows};  // for a sequence to start
  ModuleLine line;
  std::vector<std::int64_t> readsSentAt;

  void setInputs(module::AnalogBytes inputs) { line.module.setState(inputsAt(inputs)); }
  // The chart's buttons: live, pause, save.
  std::array<bool, 3> buttons() const {
    return {live.liveButton.enabled(), live.pauseButton.enabled(), live.saveButton.enabled()};
  }

 private:
  ScopedConnection sent_;
};

constexpr std::array<bool, 3> WhileReading{false, true, true};
constexpr std::array<bool, 3> Stopped{true, false, true};

TEST(LiveReadings, ReadsEverySecondButNeverBeforeTheAnswerBeforeCame) {
  const struct {
    const char* name;
    std::chrono::milliseconds delay;
  } cases[] = {{"quick line", 0ms}, {"answers after 1.5 s", 1500ms}};
  for (const auto& c : cases) {
    LiveBench b({.delay = c.delay});
    EXPECT_EQ(b.buttons(), (std::array<bool, 3>{true, false, false})) << c.name;
    b.live.liveButton.press();
    EXPECT_EQ(b.buttons(), (std::array<bool, 3>{false, true, false})) << c.name;
    b.fake.clock.advance(10000);
    ASSERT_GE(b.readsSentAt.size(), 4u) << c.name;
    const std::size_t taken = b.live.samples.all().size();
    EXPECT_GE(taken + 1, b.readsSentAt.size()) << c.name << ": one read on its way at most";
    for (std::size_t i = 1; i < b.readsSentAt.size(); ++i) {
      const std::int64_t gap = b.readsSentAt[i] - b.readsSentAt[i - 1];
      // Every second on a quick line; on a slow one, as soon as the answer before came.
      if (c.delay == 0ms) {
        EXPECT_EQ(gap, 1000) << c.name << ": read " << i;
      } else {
        EXPECT_GE(gap, c.delay.count()) << c.name << ": read " << i;
      }
    }
    EXPECT_EQ(b.buttons(), WhileReading) << c.name;
    EXPECT_TRUE(b.unlocked()) << c.name << ": the window stays usable, so it can be stopped";
    // The single reading's labels follow the last reading.
    std::vector<Text> labels;
    for (Label* reading : b.maintenance.analogInputs.readings()) labels.push_back(reading->caption());
    EXPECT_EQ(labels, (std::vector<Text>{u"0.8", u"1.2", u"2.0", u"3.1"})) << c.name;
  }
}

TEST(LiveReadings, StopsOnPausePageLeaveSequenceOrReselectAndResumesOnItsButton) {
  const struct {
    const char* name;
    std::function<void(LiveBench&)> stop;
  } cases[] = {
      {"pause", [](LiveBench& b) { b.live.pauseButton.press(); }},
      {"another page", [](LiveBench& b) { b.main.choosePage(1); }},
      {"a sequence", [](LiveBench& b) { b.numbers.queryNumbersButton.press(); }},
      {"re-select",
       [](LiveBench& b) {
         b.fake.boxes.expect(u"是否需要重新设置通信串口？", IdYes);
         b.main.choosePortButton.press();
       }},
  };
  for (const auto& c : cases) {
    LiveBench b;
    b.live.liveButton.press();
    b.fake.clock.advance(2500);  // reads at 0, 1 and 2 s
    ASSERT_EQ(b.readsSentAt.size(), 3u) << c.name;
    c.stop(b);
    b.fake.clock.advance(10000);
    EXPECT_EQ(b.readsSentAt.size(), 3u) << c.name << ": nothing read after it";
    EXPECT_FALSE(b.live.reading()) << c.name;
    EXPECT_EQ(b.buttons(), Stopped) << c.name;
    EXPECT_TRUE(b.live.state.caption().empty()) << c.name << ": stopped on purpose, nothing to explain";
    EXPECT_EQ(b.live.samples.all().size(), 3u) << c.name << ": the readings are kept";
  }

  LiveBench b;
  b.live.liveButton.press();
  b.fake.clock.advance(1500);
  b.live.pauseButton.press();
  b.fake.clock.advance(5000);
  b.live.liveButton.press();
  b.fake.clock.advance(1500);
  EXPECT_EQ(b.live.samples.all().size(), 4u) << "resuming adds to the readings taken";
  EXPECT_EQ(b.readsSentAt[2] - b.readsSentAt[1], 5500) << "and reads at once";
}

TEST(LiveReadings, AReadThatFailsOrALostLineEndsItAndSaysWhy) {
  {
    // Lost with a read on the line: the second, sent at 1 s.
    LiveBench b;
    b.fake.boxes.expectAround(u"与串口的连接已断开", u"请点“设置串口”重新连接！", IdOk);
    b.live.liveButton.press();
    b.fake.clock.advance(1001);
    ASSERT_EQ(b.readsSentAt.size(), 2u);
    b.fake.port.fail(u"unplugged");
    b.fake.clock.advance(10000);
    EXPECT_EQ(b.live.samples.all().size(), 1u);
    EXPECT_EQ(b.live.state.caption(), u"与串口的连接已断开，实时读取已停止。");
    EXPECT_EQ(b.buttons(), Stopped);
  }
  {
    // Lost between two reads, with no request on the line to end on it.
    LiveBench b;
    b.fake.boxes.expectAround(u"与串口的连接已断开", u"请点“设置串口”重新连接！", IdOk);
    b.live.liveButton.press();
    b.fake.clock.advance(500);
    b.fake.port.fail(u"unplugged");
    b.fake.clock.advance(10000);
    EXPECT_EQ(b.readsSentAt.size(), 1u);
    EXPECT_EQ(b.live.state.caption(), u"与串口的连接已断开，实时读取已停止。");
    EXPECT_EQ(b.buttons(), Stopped);
    // While the line is lost the button says so instead of sending.
    b.fake.boxes.expect(u"与串口的连接已断开，请点“设置串口”重新连接！", IdOk);
    b.live.liveButton.press();
    EXPECT_EQ(b.readsSentAt.size(), 1u);
  }
  {
    LiveBench b({.dropEvery = 3});  // two readings, then the third read goes unanswered
    b.live.liveButton.press();
    b.fake.clock.advance(20000);
    EXPECT_EQ(b.live.samples.all().size(), 2u);
    EXPECT_EQ(b.readsSentAt.size(), 3u) << "an unanswered read is not sent again";
    EXPECT_EQ(b.live.state.caption(), u"模块没有回答，实时读取已停止。");
    EXPECT_EQ(b.buttons(), Stopped);
    b.live.liveButton.press();
    EXPECT_TRUE(b.live.state.caption().empty()) << "a new start clears the reason";
  }
}

TEST(LiveReadings, KeepsEachReadingWithItsTimeAndWritesThemAsCsv) {
  LiveBench b;
  b.live.liveButton.press();
  b.fake.clock.advance(500);
  b.setInputs({0, 32, 128, 255});
  b.fake.clock.advance(1000);
  b.live.pauseButton.press();
  const auto& samples = b.live.samples.all();
  ASSERT_EQ(samples.size(), 2u);
  const std::string first = utf8(samples[0].time), second = utf8(samples[1].time);
  // The command line's watch stamps its readings the same way: ISO 8601 to the millisecond.
  EXPECT_TRUE(std::regex_match(first, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d)"))) << first;
  EXPECT_EQ(b.live.samples.csv(), "time,AI1,AI2,AI3,AI4\n" + first + ",0.8,1.2,2.0,3.1\n" + second +
                                      ",0.0,1.3,5.0,10.0\n");
  EXPECT_EQ(b.live.samples.secondsOf(samples[1]), 1.0);
  EXPECT_DOUBLE_EQ(maintenance::volts(255), 9.9609375);

  const auto dir = std::filesystem::temp_directory_path() / "rx_live_readings_test";
  std::filesystem::create_directories(dir);
  b.live.save(dir / "readings.csv");
  std::stringstream saved;
  saved << std::ifstream(dir / "readings.csv").rdbuf();
  EXPECT_EQ(saved.str(), b.live.samples.csv());
  b.fake.boxes.expect(u"文件“" + fromUtf8(dir.string()) + u"”：无法保存：所选的是文件夹", IdOk);
  b.live.save(dir);  // a folder
  std::filesystem::remove_all(dir);
}

TEST(LiveReadings, TheChartShowsTheChosenSpanUpToTheNewestReading) {
  maintenance::AnalogSamples samples;
  EXPECT_EQ(samples.shownSeconds(1min), (std::pair{0.0, 60.0}));
  const struct {
    std::int64_t newestMs;
    std::chrono::minutes span;
    std::pair<double, double> shown;
  } cases[] = {
      {30000, 1min, {0.0, 60.0}},      // less than the span taken: from the start
      {90000, 1min, {30.0, 90.0}},     // the last minute
      {90000, 5min, {0.0, 300.0}},
      {1000000, 15min, {100.0, 1000.0}},
  };
  for (const auto& c : cases) {
    maintenance::AnalogSamples s;
    s.add({5000ms, u"", {}});  // the first reading is second 0, whenever it came
    s.add({5000ms + std::chrono::milliseconds(c.newestMs), u"", {}});
    EXPECT_EQ(s.shownSeconds(c.span), c.shown) << c.newestMs << " ms, " << c.span.count() << " min";
  }

  LiveBench b;
  const std::chrono::milliseconds spans[] = {1min, 5min, 15min};
  ASSERT_EQ(b.live.spanBox.items().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    b.live.spanBox.choose(i);
    EXPECT_EQ(b.live.span(), spans[i]);
  }
}

}  // namespace
}  // namespace rx::test
