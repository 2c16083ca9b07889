// The single requests of the maintenance pages, from the button to the module and back,
// and the live chart of the analog inputs.
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "link/frame.h"
#include "tests/e2e/operator.h"
#include "tests/e2e/tool_on_line.h"

namespace rx::e2e {
namespace {

// Puts a simulated module into a known state, connects the tool to it, opens a page and works its
// controls as an operator would. A set is checked in the module's own state, a read in the field,
// label or chart that shows it. The answers come back while the event loop runs, so the checks
// poll up to a time limit. connectTo comes before any page is shown, and expected message boxes
// and file names are queued before the click that needs them.
constexpr int PasswordPage = 0;
constexpr int ChannelPage = 1;
constexpr int DebugPage = 2;
constexpr int SingleRequestMs = 2000;  // a request and its answer, with room for a busy machine

struct MaintenanceTest : ToolOnLine {
  sim::ModuleState atStart = sim::factoryDefaults();

  // The module runs without faults and holds the state from the start, so values to be read back
  // are filled in before this call. A later change goes through module().setState.
  void connectTo(const sim::ModuleState& state) {
    atStart = state;
    start({}, state);
    connect();
  }
  // Presses a button whose request locks the window, and waits for it to come back.
  void press(const QString& caption) {
    QPushButton* b = button(caption);
    // A failed ASSERT leaves this helper only; the calling test goes on to its own checks.
    ASSERT_NE(b, nullptr);
    click(*b);
    ASSERT_TRUE(waitUnlocked(SingleRequestMs)) << caption.toStdString();
  }
  template <class Condition>
  bool moduleShows(Condition condition) {
    // The state is fetched anew at each poll, so a change that arrives late still counts; false
    // means the time ran out.
    return QTest::qWaitFor([&] { return condition(module().state()); }, SingleRequestMs);
  }
};

TEST_F(MaintenanceTest, TwoChineseCharactersSetAsPasswordComeBackFromTheModule) {
  connectTo(sim::factoryDefaults());
  showPage(PasswordPage);
  QLineEdit* field = accessible<QLineEdit>("密码");
  ASSERT_NE(field, nullptr);

  retype(*field, "安全");
  EXPECT_EQ(field->text(), "安全");
  press("设置密码");
  ASSERT_TRUE(moduleShows([](const sim::ModuleState& s) { return s.password == u"安全"; }))
      << "module holds " << utf8(module().state().password);

  // Other text replaces the password just typed, so finding it again proves that it came from the
  // module.
  retype(*field, "xy");
  QPushButton* query = button("查询密码");
  ASSERT_NE(query, nullptr);
  // A plain click, as press would run the event loop and the answer could fill the field before
  // the empty text is seen.
  click(*query);
  EXPECT_EQ(field->text(), "") << "the query empties the field before the answer";
  EXPECT_TRUE(QTest::qWaitFor([field] { return field->text() == "安全"; }, SingleRequestMs)) << field->text().toStdString();
}

TEST_F(MaintenanceTest, EachRelayGoesOnAndOffInTheModule) {
  connectTo(sim::factoryDefaults());
  showPage(DebugPage);
  for (int relay = 0; relay < 3; ++relay) {
    SCOPED_TRACE(relay + 1);
    // The whole array is compared, so a wrong relay switching fails too: relay 1 presses the
    // caption numbered 2 and expects {false, true, false}.
    std::array<bool, 3> expected{};
    expected[static_cast<std::size_t>(relay)] = true;
    press(QStringLiteral("继电器%1开").arg(relay + 1));
    EXPECT_TRUE(moduleShows([&](const sim::ModuleState& s) { return s.relayOutputs == expected; }));
    press(QStringLiteral("继电器%1关").arg(relay + 1));
    EXPECT_TRUE(moduleShows([](const sim::ModuleState& s) { return s.relayOutputs == std::array<bool, 3>{}; }));
  }
}

TEST_F(MaintenanceTest, TheAnalogReadingsShowTheModulesInputsInVolts) {
  sim::ModuleState state = sim::factoryDefaults();
  state.analogInputs = {0, 32, 128, 255};
  connectTo(state);
  showPage(DebugPage);
  press("读取模拟量");
  // A byte from 0 to 255 covers 0 to 10 V, shown to one decimal: 32 is about 1.25 V and reads 1.3.
  const QString expected[] = {"0.0", "1.3", "5.0", "10.0"};
  for (int k = 0; k < 4; ++k) {
    QLabel* reading = accessible<QLabel>(QStringLiteral("模拟量%1").arg(k + 1));
    ASSERT_NE(reading, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reading->text() == expected[k]; }, SingleRequestMs))
        << "input " << k + 1 << " shows " << reading->text().toStdString();
  }
}

// The chart follows the module's inputs while it reads, stops when the page is left, and
// saves what it read.
TEST_F(MaintenanceTest, TheLiveChartFollowsTheInputsUntilThePageIsLeftAndSavesThem) {
  sim::ModuleState state = sim::factoryDefaults();
  state.analogInputs = {128, 32, 0, 255};
  connectTo(state);
  showPage(DebugPage);
  QChart* chart = named<QChartView>("liveChart")->chart();
  QLineSeries* ai1 = nullptr;
  for (QAbstractSeries* series : chart->series())
    if (series->name() == "AI1") ai1 = static_cast<QLineSeries*>(series);
  ASSERT_NE(ai1, nullptr);

  click(*named<QPushButton>("liveButton"));
  // Two points show that the reading repeats after one click.
  ASSERT_TRUE(QTest::qWaitFor([ai1] { return ai1->count() >= 2; }, 3 * SingleRequestMs));
  EXPECT_EQ(ai1->at(0).y(), 5.0);
  state.analogInputs[0] = 64;
  // The input changes while the chart runs: 64 must then appear as a point at exactly 2.5.
  module().setState(state);
  EXPECT_TRUE(QTest::qWaitFor([ai1] { return ai1->points().constLast().y() == 2.5; }, 3 * SingleRequestMs));
  EXPECT_TRUE(unlocked()) << "the window stays usable while it reads";

  showPage(ChannelPage);
  // Counted after the page is left, so the reads made until then do not matter and one more would
  // show.
  const std::size_t reads = traffic().requests(link::ADRead, link::OpSet).size();
  QTest::qWait(2500);
  EXPECT_EQ(traffic().requests(link::ADRead, link::OpSet).size(), reads) << "no read after the page was left";

  showPage(DebugPage);
  QTemporaryDir dir;
  const QString file = dir.filePath("readings.csv");
  chooseInNextFileDialog(file);
  click(*named<QPushButton>("saveReadingsButton"));
  QFile saved(file);
  ASSERT_TRUE(QTest::qWaitFor([&saved] { return saved.exists(); }, SingleRequestMs));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(saved.readAll()).split('\n', Qt::SkipEmptyParts);
  // One header line, then one row for each point of the chart.
  ASSERT_EQ(lines.size(), ai1->count() + 1);
  EXPECT_EQ(lines[0], "time,AI1,AI2,AI3,AI4");
  // Only the end of the row is compared, as the time before it varies; inputs 128, 32, 0 and 255
  // give these four values.
  EXPECT_TRUE(lines[1].endsWith(",5.0,1.3,0.0,10.0")) << lines[1].toStdString();
  EXPECT_TRUE(lines.constLast().endsWith(",2.5,1.3,0.0,10.0")) << lines.constLast().toStdString();
}

TEST_F(MaintenanceTest, TheVersionFieldShowsTheModulesFirmware) {
  sim::ModuleState state = sim::factoryDefaults();
  // Differs from the V1.0.3 of the factory defaults, so a default cannot pass for the answer.
  state.firmwareVersion = "V2.1.7";
  connectTo(state);
  showPage(ChannelPage);
  QLineEdit* field = accessible<QLineEdit>("版本号");
  ASSERT_NE(field, nullptr);
  click(*button("查询版本"));
  EXPECT_TRUE(QTest::qWaitFor([field] { return field->text() == "V2.1.7"; }, SingleRequestMs))
      << field->text().toStdString();
}

TEST_F(MaintenanceTest, AFactoryResetBringsTheModuleBackToItsDefaults) {
  sim::ModuleState state = sim::factoryDefaults();
  state.alarmCount = 9;
  state.channels[2] = {u"停电", 2, 0x1F, false};
  // The last of eight thresholds, and below the last of five phone numbers, so a reset that stops
  // short is noticed.
  state.thresholds[7] = 100;
  state.phoneNumbers[4] = "18912345678";
  state.password = u"密码";
  state.relayOutputs = {true, false, true};
  connectTo(state);
  showPage(PasswordPage);

  boxes.expect(u"是否将短信报警模块恢复出厂参数设置？", IdYes);
  boxes.expect(u"请重新给短信报警模块上电！", IdOk);
  click(*button("恢复出厂设置"));
  // Compares the complete state, password and relay outputs included.
  EXPECT_TRUE(moduleShows([](const sim::ModuleState& s) { return s == sim::factoryDefaults(); }));
  EXPECT_TRUE(QTest::qWaitFor([this] { return boxes.allAnswered(); }, SingleRequestMs));
  EXPECT_TRUE(waitUnlocked(SingleRequestMs));
}

}  // namespace
}  // namespace rx::e2e
