// The single requests of the maintenance pages, from the button to the module and back.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/e2e/operator.h"
#include "tests/e2e/tool_on_line.h"

namespace rx::e2e {
namespace {

constexpr int PasswordPage = 0;
constexpr int ChannelPage = 1;
constexpr int DebugPage = 2;
constexpr int SingleRequestMs = 2000;  // a request and its answer, with room for a busy machine

struct MaintenanceTest : ToolOnLine {
  sim::ModuleState atStart = sim::factoryDefaults();

  void connectTo(const sim::ModuleState& state) {
    atStart = state;
    start({}, state);
    connect();
  }
  // Presses a button whose request locks the window, and waits for it to come back.
  void press(const QString& caption) {
    QPushButton* b = button(caption);
    ASSERT_NE(b, nullptr);
    click(*b);
    ASSERT_TRUE(waitUnlocked(SingleRequestMs)) << caption.toStdString();
  }
  template <class Condition>
  bool moduleShows(Condition condition) {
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

  retype(*field, "xy");
  QPushButton* query = button("查询密码");
  ASSERT_NE(query, nullptr);
  click(*query);
  EXPECT_EQ(field->text(), "") << "the query empties the field before the answer";
  EXPECT_TRUE(QTest::qWaitFor([field] { return field->text() == "安全"; }, SingleRequestMs)) << field->text().toStdString();
}

TEST_F(MaintenanceTest, EachRelayGoesOnAndOffInTheModule) {
  connectTo(sim::factoryDefaults());
  showPage(DebugPage);
  for (int relay = 0; relay < 3; ++relay) {
    SCOPED_TRACE(relay + 1);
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
  const QString expected[] = {"0.0", "1.3", "5.0", "10.0"};
  for (int k = 0; k < 4; ++k) {
    QLabel* reading = accessible<QLabel>(QStringLiteral("模拟量%1").arg(k + 1));
    ASSERT_NE(reading, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reading->text() == expected[k]; }, SingleRequestMs))
        << "input " << k + 1 << " shows " << reading->text().toStdString();
  }
}

TEST_F(MaintenanceTest, TheVersionFieldShowsTheModulesFirmware) {
  sim::ModuleState state = sim::factoryDefaults();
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
  state.thresholds[7] = 100;
  state.phoneNumbers[4] = "18912345678";
  state.password = u"密码";
  state.relayOutputs = {true, false, true};
  connectTo(state);
  showPage(PasswordPage);

  boxes.expect(u"是否将短信报警模块恢复出厂参数设置？", IdYes);
  boxes.expect(u"请重新给短信报警模块上电！", IdOk);
  click(*button("恢复出厂设置"));
  EXPECT_TRUE(moduleShows([](const sim::ModuleState& s) { return s == sim::factoryDefaults(); }));
  EXPECT_TRUE(QTest::qWaitFor([this] { return boxes.allAnswered(); }, SingleRequestMs));
  EXPECT_TRUE(waitUnlocked(SingleRequestMs));
}

}  // namespace
}  // namespace rx::e2e
