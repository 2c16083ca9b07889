// The traffic log's way in from the main window: Ctrl+L, idle or while a sequence holds
// the window's pages and buttons.
#include "qt/traffic_log_view.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "app/windows.h"
#include "qt/main_window_view.h"
#include "tests/support/fake_platform.h"

namespace rx::qt {
namespace {

struct TrafficLogViewTest : ::testing::Test {
  test::FakePlatform fake;
  app::Windows windows{fake.platform};
  MainWindowView mainView{windows.main};
  TrafficLogView traffic{windows.link, mainView};
};

TEST_F(TrafficLogViewTest, CtrlLOnTheMainWindowOpensTheLogAlsoWhileASequenceRuns) {
  windows.start();
  fake.connect(windows);
  auto* button = mainView.findChild<QPushButton*>(QStringLiteral("trafficLogButton"));
  ASSERT_NE(button, nullptr);
  for (const bool running : {false, true}) {
    if (running) windows.main.lockForSequence();
    mainView.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainView));
    ASSERT_FALSE(traffic.window().isVisible());
    QTest::keyClick(&mainView, Qt::Key_L, Qt::ControlModifier);
    // The button's shortcut clicks it as the mouse would, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return traffic.window().isVisible(); }, 1000)) << "running " << running;
    EXPECT_TRUE(button->isEnabled()) << "running " << running;
    traffic.window().close();
  }
  EXPECT_FALSE(windows.main.tabs.usable()) << "the sequence holds the pages";
}

}  // namespace
}  // namespace rx::qt
