// The shell's three windows on screen, drawn from the core on its test doubles.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include "app/maker_pages.h"
#include "app/windows.h"
#include "qt/application_icon.h"
#include "qt/main_window_view.h"
#include "qt/port_window_view.h"
#include "qt/wait_view.h"
#include "tests/support/fake_platform.h"

namespace rx::qt {
namespace {

// Puts the main, wait and port windows over core windows that run on a fake platform, and drives
// them from both sides: calls on the core must show in the widgets, and clicks, keys and closes
// must reach the core. The members are declared in order of dependence, because C++ builds them
// from the top and destroys them from the bottom: the platform outlives the core, and the core
// outlives its views. Tests name the message boxes they expect before the step that raises them,
// and TearDown checks that none is left over.
struct ShellViewsTest : ::testing::Test {
  test::FakePlatform fake;
  app::Windows windows{fake.platform};
  MainWindowView mainView{windows.main};
  WaitView waitView{windows.wait};
  PortWindowView portWindowView{windows.portWindow};

  void TearDown() override { EXPECT_TRUE(fake.boxes.allAnswered()); }

  template <class W = QWidget>
  W* in(QWidget& window, const char* name) {
    // ASSERT needs a function that returns void, so a miss is recorded as a failure here and null
    // is still returned.
    W* widget = window.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QString accessible(QWidget* widget, QAccessible::Text text) {
    // Asks the accessible interface and not the widget's own property, because the interface also
    // supplies names taken from a widget's text or value.
    return QAccessible::queryAccessibleInterface(widget)->text(text);
  }
};

// Expected: 重新连接 sits in the status bar and shows only while the lost device is back.
TEST_F(ShellViewsTest, TheStatusBarOffersReconnectOnlyWhileTheDeviceIsBack) {
  fake.connect(windows);
  auto* reconnect = in<QPushButton>(mainView, "reconnectButton");
  ASSERT_NE(reconnect, nullptr);
  EXPECT_TRUE(reconnect->isHidden());
  fake.boxes.expect(u"与串口的连接已断开（gone），请点“设置串口”重新连接！");
  fake.port.fail(u"gone");
  // The fake port list still holds the device, so one watch period is enough for it to count as
  // back.
  fake.clock.advance(app::DeviceWatchMs);
  EXPECT_FALSE(reconnect->isHidden());
  EXPECT_EQ(reconnect->text(), QStringLiteral("重新连接"));
  // With the list empty, the next look finds the device gone again and must withdraw the button.
  fake.ports.entries.clear();
  fake.clock.advance(app::DeviceWatchMs);
  EXPECT_TRUE(reconnect->isHidden());
  EXPECT_NE(in<QPushButton>(portWindowView, "findModuleButton"), nullptr);
}

TEST_F(ShellViewsTest, ControlsCarryTheirAccessibleNames) {
  windows.start();
  // The port text is put in the status bar without connecting, and the main window is shown beside
  // the port window, so one table can cover all three windows.
  windows.portWindow.showPortInStatusBar();
  windows.main.show();
  windows.portWindow.showProgressDialog();
  const struct {
    QWidget* widget;
    QString name;
    QString description;
  } cases[] = {
      {&portWindowView, "RX58L0103 串口设置", ""},
      {in(portWindowView, "portList"), "COM1", "串口号"},  // the value is the name
      {in(portWindowView, "connectButton"), "连 接", ""},
      {in(portWindowView, "portWindowExitButton"), "退 出", ""},
      {&mainView, "RX58L0103 短信报警模块设置软件", ""},
      {in(mainView, "exitButton"), "退 出", ""},
      {in(mainView, "choosePortButton"), "设置串口", ""},
      {in(mainView, "Panel1"), "当前通信串口：  COM1", "当前串口"},
      {in(mainView, "Panel2"), QString::fromStdU16String(windows.main.statusBar.panel(2)), "厂家"},
      {in(mainView, "Panel3"), "", "时钟"},
      {in(mainView, "smsModuleLink"), "短信模块", "短信模块"},  // the tool tip describes it
      {in(mainView, "controlModuleLink"), "测控模块", "测控模块"},
      {in(waitView, "progressBar"), "进度", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(accessible(c.widget, QAccessible::Name), c.name) << c.widget->objectName().toStdString();
    EXPECT_EQ(accessible(c.widget, QAccessible::Description), c.description)
        << c.widget->objectName().toStdString();
  }
  // With no accessible name set, the interface gives the chosen port, COM1, as the name, and 串口号
  // stays in the description.
  EXPECT_TRUE(in(portWindowView, "portList")->accessibleName().isEmpty());
  auto* tabs = in<QTabWidget>(mainView, "tabs");
  ASSERT_EQ(tabs->count(), 3);
  for (int page = 0; page < 3; ++page)
    EXPECT_EQ(tabs->tabText(page), QString::fromUtf16(app::MainWindow::PageCaptions[static_cast<std::size_t>(page)]));
}

TEST_F(ShellViewsTest, WindowsAreShownAndHiddenAsTheirCoreWindowsAre) {
  windows.start();
  EXPECT_TRUE(portWindowView.isVisible());
  EXPECT_FALSE(mainView.isVisible());
  EXPECT_FALSE(waitView.isVisible());

  windows.portWindow.showProgressDialog();
  ASSERT_TRUE(waitView.isVisible());
  // The dialog must belong to the window that asked for it, so that the window system keeps it in
  // front of the port window.
  EXPECT_EQ(waitView.windowHandle()->transientParent(), portWindowView.windowHandle());
  // manhattanLength adds the offsets across and down: 2 and 2 pass, 3 and 2 do not. The slack
  // takes up the rounding of the two centres.
  EXPECT_LE((waitView.frameGeometry().center() - portWindowView.frameGeometry().center()).manhattanLength(), 4);
  windows.portWindow.hideProgressDialog();
  EXPECT_FALSE(waitView.isVisible());

  // Connecting swaps the windows: the main window comes up and the port window goes.
  fake.connect(windows);
  EXPECT_TRUE(mainView.isVisible());
  EXPECT_FALSE(portWindowView.isVisible());
}

TEST_F(ShellViewsTest, TheProgressDialogCannotBeClosed) {
  windows.start();
  windows.portWindow.showProgressDialog();
  EXPECT_FALSE(waitView.windowFlags() & Qt::WindowCloseButtonHint);
  // Leaving out the close button is not enough, since the window system can still ask for a close
  // and Esc dismisses an ordinary QDialog. close returns false when the widget refuses the close
  // event.
  EXPECT_FALSE(waitView.close());
  QTest::keyClick(&waitView, Qt::Key_Escape);
  EXPECT_TRUE(waitView.isVisible());
}

TEST_F(ShellViewsTest, AWindowsCloseButtonAsksFirst) {
  windows.start();
  fake.boxes.expect(u"确认退出", IdCancel);
  // close tells whether the close event was accepted, so it follows the answer in the box: false
  // after Cancel, with the program not ended, and true after OK, with exactly one end.
  EXPECT_FALSE(portWindowView.close());
  EXPECT_TRUE(portWindowView.isVisible());
  EXPECT_EQ(fake.program.ends, 0);
  fake.boxes.expect(u"确认退出", IdOk);
  EXPECT_TRUE(portWindowView.close());
  EXPECT_EQ(fake.program.ends, 1);
}

TEST_F(ShellViewsTest, EscExitsFromThePortWindowAndDoesNothingInTheMainWindow) {
  windows.start();
  portWindowView.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&portWindowView));
  fake.boxes.expect(u"确认退出", IdCancel);
  // The key goes to the list and not to the window, so Esc must work while a child control has the
  // focus.
  QTest::keyClick(in(portWindowView, "portList"), Qt::Key_Escape);

  fake.connect(windows);
  mainView.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainView));
  QTest::keyClick(&mainView, Qt::Key_Escape);
  // The second prompt belongs to connecting. Another 确认退出 after it would mean that Esc had asked
  // in the main window too.
  EXPECT_EQ(fake.boxes.prompts(), (std::vector<Text>{u"确认退出", u"短信报警模块进入正常模式后，点“确定”按钮"}));
  EXPECT_TRUE(mainView.isVisible());
}

// From the commands beside the tabs and from the tab bar inside them, each key one page
// on or back, round at the ends; the core learns each page.
TEST_F(ShellViewsTest, CtrlTabAndThePageKeysTurnThePagesFromAnywhereInTheMainWindow) {
  fake.connect(windows);
  mainView.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainView));
  auto* tabs = in<QTabWidget>(mainView, "tabs");
  auto* reselect = in<QPushButton>(mainView, "choosePortButton");
  ASSERT_NE(tabs, nullptr);
  ASSERT_NE(reselect, nullptr);
  struct Case {
    QWidget* from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int page;
  };
  // The cases build on each other, each starting from the page the last one left: 0 to 1, 2, round
  // to 0, back round to 2, then 1 and 0. Adding or moving one changes the pages expected after it.
  // Qt reports Shift+Tab as Key_Backtab, hence that key with both modifiers.
  const Case cases[] = {{reselect, Qt::Key_Tab, Qt::ControlModifier, 1},
                        {tabs->tabBar(), Qt::Key_Tab, Qt::ControlModifier, 2},
                        {reselect, Qt::Key_PageDown, Qt::ControlModifier, 0},
                        {reselect, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
                        {tabs->tabBar(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
                        {reselect, Qt::Key_PageUp, Qt::ControlModifier, 0}};
  for (const Case& c : cases) {
    c.from->setFocus();
    QTest::keyClick(c.from, c.key, c.modifiers);
    EXPECT_EQ(tabs->currentIndex(), c.page) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    // The tab widget could turn by itself, so the core's page is checked as well.
    EXPECT_EQ(windows.main.page(), static_cast<std::size_t>(c.page));
  }
}

TEST_F(ShellViewsTest, EachPortInTheListShowsItsDeviceAsItsTip) {
  fake.ports.entries = {{u"COM3", "/dev/pts/4"}, {u"COM12", "/dev/ttyUSB0"}};
  windows.start();
  auto* list = in<QComboBox>(portWindowView, "portList");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->currentText(), "COM3");
  EXPECT_EQ(list->itemData(0, Qt::ToolTipRole).toString(), "/dev/pts/4");
  EXPECT_EQ(list->itemData(1, Qt::ToolTipRole).toString(), "/dev/ttyUSB0");
}

TEST_F(ShellViewsTest, WithNoPortTheListShowsOneEmptyEntryChosen) {
  fake.ports.entries.clear();
  windows.start();
  auto* list = in<QComboBox>(portWindowView, "portList");
  EXPECT_EQ(list->count(), 1);
  // A QComboBox without entries has index -1; index 0 shows that the blank entry is really there
  // and chosen.
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(list->currentText(), "");
}

TEST_F(ShellViewsTest, PicturesAndStatusPanelsOpenTheMakersPages) {
  fake.connect(windows);
  QTest::mouseClick(in(mainView, "radioModuleLink"), Qt::LeftButton);
  QTest::mouseClick(in(mainView, "Panel3"), Qt::LeftButton);
  if (app::builtMaker().host.empty()) {
    EXPECT_EQ(fake.shell.opened, std::vector<std::string>{}) << "a build without the maker's host links nowhere";
    return;
  }
  ASSERT_EQ(fake.shell.opened.size(), 2u);
  // Addresses are kept in the order of the clicks: the picture's ends in its product page, the
  // status panel's names no html page.
  EXPECT_TRUE(QString::fromStdString(fake.shell.opened[0]).endsWith("/products-diantai.html"));
  EXPECT_EQ(fake.shell.opened[1].find(".html"), std::string::npos);
}

TEST_F(ShellViewsTest, ALockedTabControlDisablesThePagesAndButtons) {
  fake.connect(windows);
  // The label is disabled only through its parent, as Qt disables a widget along with its
  // ancestors, so locking also covers frames added later. The page owns the label and deletes it.
  auto* frame = new QLabel(QStringLiteral("frame"), mainView.page(1));
  mainView.pageLayout(1)->addWidget(frame);
  windows.main.lockForSequence();
  EXPECT_FALSE(frame->isEnabled());
  EXPECT_FALSE(in(mainView, "exitButton")->isEnabled());
  windows.main.unlock();
  EXPECT_TRUE(frame->isEnabled());
}

TEST_F(ShellViewsTest, TheKeyboardGoesThroughThePagesBeforeTheCommands) {
  auto* field = new QLineEdit(mainView.page(0));  // a frame's field, added after the window was built
  mainView.pageLayout(0)->addWidget(field);
  fake.connect(windows);
  mainView.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainView));
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), in(mainView, "choosePortButton"));
  // Sent to whatever holds the focus, as a real keyboard would, so this step follows on from the
  // one before.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), in(mainView, "exitButton"));
}

// The program's windows carry the tool's icon, built into the program.
TEST(ApplicationIcon, IsBuiltIn) {
  const QIcon icon = applicationIcon();
  EXPECT_TRUE(QFile::exists(QStringLiteral(":/app/rx58l0103.svg")));
  EXPECT_FALSE(icon.isNull());
  // A QIcon can be non-null and still have nothing to draw, so a picture is rendered as well.
  EXPECT_FALSE(icon.pixmap(32, 32).isNull());
}

}  // namespace
}  // namespace rx::qt
