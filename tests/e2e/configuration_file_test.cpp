// A module's configuration carried to another through a file, as a technician sets up
// modules alike: read module A, save, connect to module B, open the file and write it.
// Both modules must then hold the same configuration, as their state files show.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "qt/files_view.h"
#include "qt/tool_settings.h"
#include "sim/state_file.h"
#include "tests/e2e/channel_states.h"
#include "tests/e2e/operator.h"
#include "tests/e2e/tool_on_line.h"

namespace rx::e2e {
namespace {

constexpr int ChannelPage = 1;
constexpr int SequenceMs = 20000;  // a set-all of every group, with room for a busy machine
constexpr int NumbersMs = 5000;

// What a configuration file carries: all but the password, the firmware and the inputs.
sim::ModuleState configurationOf(sim::ModuleState state) {
  state.password.clear();
  state.firmwareVersion.clear();
  state.relayOutputs = {};
  state.analogInputs = {};
  return state;
}

sim::ModuleState moduleA() {
  sim::ModuleState a = variedChannels();
  a.phoneNumbers = {"13812345678", "15900001111", "18622223333", "13500000001", "15055556666"};
  return a;
}

// Another value in every field a file carries, and another password.
sim::ModuleState differentEverywhere(const sim::ModuleState& a) {
  sim::ModuleState b = a;
  b.alarmCount = static_cast<std::uint8_t>(a.alarmCount + 1);
  b.alarmIntervalMinutes = static_cast<std::uint8_t>(a.alarmIntervalMinutes + 1);
  b.diLevels = static_cast<std::uint8_t>(~a.diLevels & 0x0F);
  for (std::uint8_t& t : b.thresholds) t = static_cast<std::uint8_t>(t + 40);
  b.windowCoefficient = static_cast<std::uint8_t>(a.windowCoefficient + 13);
  for (std::size_t i = 0; i < b.channels.size(); ++i) {
    sim::AlarmChannel& c = b.channels[i];
    c.message = u"旧" + std::u16string(1, static_cast<char16_t>(u'A' + i));
    c.relay = static_cast<std::uint8_t>((c.relay + 1) % 4);
    c.numbers = static_cast<std::uint8_t>(~c.numbers & 0x1F);
    c.enabled = !c.enabled;
  }
  for (std::size_t k = 0; k < b.phoneNumbers.size(); ++k) b.phoneNumbers[k] = "1390000000" + std::to_string(k);
  b.password = u"34";
  return b;
}

struct ConfigurationFileTest : ToolOnLine {
  struct SettingsOfTheTest {
    SettingsOfTheTest() { QStandardPaths::setTestModeEnabled(true); }
  } settingsOfTheTest;
  qt::ToolSettings settings;

  void SetUp() override { qt::addFileButtons(tool.files, views.channelFrame(), settings); }

  // "查  询" and "查询号码", until the screen shows what the module holds.
  void readModule(const sim::ModuleState& held) {
    pressAndWaitFor(button("查  询"), SequenceMs);
    pressAndWaitFor(button("查询号码"), NumbersMs);
    QLineEdit* lastNumber = accessible<QLineEdit>("号码5");
    ASSERT_NE(lastNumber, nullptr);
    const QString expected = QString::fromStdString(held.phoneNumbers[4]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastNumber->text() == expected; }, NumbersMs));
  }
  void pressWithFile(const QString& caption, const QString& file) {
    chooseInNextFileDialog(file);
    click(*button(caption));
  }
};

TEST_F(ConfigurationFileTest, AModuleSavedAndOpenedOntoAnotherLeavesBothHoldingTheSameConfiguration) {
  const sim::ModuleState a = moduleA();
  const sim::ModuleState b = differentEverywhere(a);
  start({}, a);
  connect();
  showPage(ChannelPage);
  const std::filesystem::path stateOfA = stateFile();
  readModule(a);
  const QString file = portMap.dir.filePath(QStringLiteral("module-a.json"));
  pressWithFile(QStringLiteral("保存配置…"), file);
  ASSERT_TRUE(QFile::exists(file));

  plugIn({}, b);
  reselectPort();
  connect();
  showPage(ChannelPage);
  readModule(b);  // the screen shows B, so only the file can bring A's values
  pressWithFile(QStringLiteral("打开配置…"), file);
  // A's DI2 message is empty: the question names it before B's is emptied.
  boxes.expect(u"以下字段未从模块读取或为空，将按括号中的值写入模块：DI2 报警信息 (“”) 是否继续？", IdYes);
  pressAndWaitFor(button("设  置"), SequenceMs);
  pressAndWaitFor(button("设置号码"), NumbersMs);

  const sim::ModuleState expected = configurationOf(sim::readStateFile(stateOfA));
  EXPECT_EQ(expected, configurationOf(a)) << "a read leaves the module as it was";
  EXPECT_TRUE(QTest::qWaitFor([&] { return configurationOf(sim::readStateFile(stateFile())) == expected; }, NumbersMs))
      << sim::formatState(sim::readStateFile(stateFile())) << "instead of\n" << sim::formatState(expected);
  EXPECT_EQ(sim::readStateFile(stateFile()).password, b.password) << "a file carries no password";
}

}  // namespace
}  // namespace rx::e2e
