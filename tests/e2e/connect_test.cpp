// The tool, with its real windows on the offscreen platform and the real serial layer,
// finds the simulated module in its port list, connects and reaches the main window.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "qt/qt_platform.h"
#include "qt/tool_view.h"
#include "sim/simulator.h"
#include "tests/support/scripted_message_box.h"
#include "tool/tool.h"

namespace rx {
namespace {

// The port map comes from the environment, so it is set before anything reads it.
struct PortMapInTemp {
  QTemporaryDir dir;
  PortMapInTemp() { qputenv("RX58_PORT_DIR", dir.path().toLocal8Bit()); }
  ~PortMapInTemp() { qunsetenv("RX58_PORT_DIR"); }
};

sim::SimOptions moduleOnCom5() {
  sim::SimOptions options;
  options.portNumber = 5;
  return options;
}

struct ConnectTest : ::testing::Test {
  PortMapInTemp portMap;
  sim::Simulator module{moduleOnCom5()};
  qt::QtPlatform services;
  test::ScriptedMessageBox boxes;  // the operator's answers
  Platform platform{services.timers, services.port,  boxes,          services.shell,
                    services.clock,  services.program, services.ports};

  ConnectTest() { module.start(); }
  ~ConnectTest() override {
    services.port.closePort();
    module.stop();
  }
};

// The operator opens the list and clicks the entry.
void pick(QComboBox& list, const QString& entry) {
  const int row = list.findText(entry);
  ASSERT_GE(row, 0) << entry.toStdString();
  list.showPopup();
  QAbstractItemView* popup = list.view();
  ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(row, 0)).center());
}

TEST_F(ConnectTest, PicksTheModulesPortFromTheListConnectsAndReachesTheMainWindow) {
  Tool tool(platform);
  qt::ToolView views(tool);
  tool.start();
  ASSERT_TRUE(views.form1().isVisible());

  auto* list = views.form1().findChild<QComboBox*>("Combo1");
  ASSERT_NE(list, nullptr);
  pick(*list, "COM5");
  EXPECT_EQ(tool.windows.form1.Combo1.text(), u"COM5");
  EXPECT_EQ(list->itemData(list->currentIndex(), Qt::ToolTipRole).toString().toStdString(), module.slavePath());

  boxes.expect(u"短信报警模块进入正常模式后，点“确定”按钮", IdOk);
  QTest::mouseClick(views.form1().findChild<QPushButton*>("Command1"), Qt::LeftButton);
  EXPECT_TRUE(services.port.portOpen());
  EXPECT_TRUE(views.wait().isVisible());

  ASSERT_TRUE(QTest::qWaitFor([&views] { return views.main().isVisible(); }, 5000));
  EXPECT_FALSE(views.form1().isVisible());
  EXPECT_FALSE(views.wait().isVisible());
  EXPECT_TRUE(tool.windows.main.rx.Linked);
  EXPECT_EQ(views.main().findChild<QLabel*>("Panel1")->text(), "当前通信串口：  COM5");
  EXPECT_TRUE(boxes.allAnswered());
}

}  // namespace
}  // namespace rx
