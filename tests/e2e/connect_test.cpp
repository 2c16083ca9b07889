// The tool finds the simulated module in its port list, connects and reaches the main
// window.
#include <QComboBox>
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

}  // namespace
}  // namespace rx::e2e
