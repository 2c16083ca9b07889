// The tool finds the simulated module in its port list, connects and reaches the main
// window.
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>

#include "qt/qt_text.h"
#include "tests/e2e/operator.h"
#include "tests/e2e/tool_on_line.h"

namespace rx::e2e {
namespace {

using ConnectTest = ToolOnLine;

TEST_F(ConnectTest, PicksTheModulesPortFromTheListConnectsAndReachesTheMainWindow) {
  start();
  auto* list = views.portWindow().findChild<QComboBox*>("portList");
  ASSERT_NE(list, nullptr);
  pick(*list, ModulePort);
  EXPECT_EQ(tool.windows.portWindow.portList.text(), u"COM5");
  EXPECT_EQ(list->itemData(list->currentIndex(), Qt::ToolTipRole).toString().toStdString(), module().slavePath());

  boxes.expect(u"短信报警模块进入正常模式后，点“确定”按钮", IdOk);
  click(*views.portWindow().findChild<QPushButton*>("connectButton"));
  EXPECT_TRUE(services.port.portOpen());
  EXPECT_TRUE(views.wait().isVisible());

  ASSERT_TRUE(QTest::qWaitFor([this] { return views.main().isVisible(); }, 5000));
  EXPECT_FALSE(views.portWindow().isVisible());
  EXPECT_FALSE(views.wait().isVisible());
  EXPECT_TRUE(tool.windows.session.linked);
  EXPECT_EQ(views.main().findChild<QLabel*>("Panel1")->text(), "当前通信串口：  COM5");
  // One handshake request was enough.
  EXPECT_EQ(traffic().requests(3, 3).size(), 1u);
}

// A port map entry that reaches no terminal is listed, and connecting says why it fails.
TEST_F(ConnectTest, APortThatIsNoTerminalFailsWithTheSystemsReason) {
  std::filesystem::create_symlink("/dev/null", portMap.dir.filePath("COM4").toStdString());
  QSerialPort probe(QStringLiteral("/dev/null"));
  ASSERT_FALSE(probe.open(QIODevice::ReadWrite));
  start();
  auto* list = views.portWindow().findChild<QComboBox*>("portList");
  ASSERT_NE(list, nullptr);
  pick(*list, QStringLiteral("COM4"));
  boxes.expect(u"无法打开串口 /dev/null：" + qt::toText(probe.errorString()));
  click(*views.portWindow().findChild<QPushButton*>("connectButton"));
  EXPECT_TRUE(boxes.allAnswered());
  EXPECT_FALSE(services.port.portOpen());
  EXPECT_TRUE(views.portWindow().isVisible());
}

// Expected: 查找模块 handshakes every listed port at once, chooses the module's port and
// names a port that would not open with the system's reason, within one handshake time.
TEST_F(ConnectTest, FindingTheModuleChoosesItsPortAndNamesAPortThatWouldNotOpen) {
  std::filesystem::create_symlink("/dev/null", portMap.dir.filePath("COM4").toStdString());
  start();
  auto* list = views.portWindow().findChild<QComboBox*>("portList");
  ASSERT_NE(list, nullptr);
  pick(*list, QStringLiteral("COM4"));
  boxes.answerAnyWith(IdOk);  // other ports of this machine may be named too
  QElapsedTimer searching;
  searching.start();
  click(*views.portWindow().findChild<QPushButton*>("findModuleButton"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.empty(); }, 12000)) << "the search never ended";
  // One handshake time for all, not one a port: two would take 10 s even on an idle machine.
  EXPECT_LT(searching.elapsed(), 10000);
  const Text& told = boxes.shown.front().prompt;
  EXPECT_EQ(told.rfind(u"在 COM5 上找到模块。", 0), 0u) << utf8(told);
  EXPECT_NE(told.find(u"COM4（"), Text::npos) << utf8(told);
  EXPECT_EQ(list->currentText(), ModulePort);
  EXPECT_FALSE(services.port.portOpen()) << "the search leaves the tool's own port alone";
  EXPECT_EQ(traffic().requests(3, 3).size(), 1u);
}

}  // namespace
}  // namespace rx::e2e
