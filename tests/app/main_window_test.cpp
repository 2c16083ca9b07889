/*
 * Tests the main window against fakes for the message boxes, the port, the clock and the shell.
 * Each test registers the answer to an expected box, presses a control and then checks the
 * windows, the session and what the fakes recorded. Time moves only when a test advances the fake
 * clock, so the timer checks are exact to the millisecond.
 */
#include "app/maker_pages.h"
#include "tests/app/shell_fixture.h"

namespace rx::test {
namespace {

const Text ReselectPrompt = u"是否需要重新设置通信串口？";

// Connects before each test body, so those tests begin with the port open, the session linked and
// the main window visible.
struct LinkedShellTest : ShellTest {
  LinkedShellTest() { fake.connect(windows); }
};

TEST_F(LinkedShellTest, ReselectWithYesClosesThePortAndBringsThePortWindowBack) {
  // The answer must be registered before the press, since the checks straight after it already
  // expect its effects.
  fake.boxes.expect(ReselectPrompt, IdYes);
  main.choosePortButton.press();
  EXPECT_EQ(fake.boxes.shown.back().flags, MbYesNo | MbExclamation);
  EXPECT_EQ(fake.boxes.shown.back().title, u"警告！");
  EXPECT_FALSE(fake.port.portOpen());
  EXPECT_FALSE(main.session.linked);
  EXPECT_FALSE(main.visible());
  EXPECT_TRUE(portWindow.visible());
  EXPECT_EQ(portWindow.portList.text(), u"COM1");

  // Goes through a second connect to show that reselecting left no stale link state behind.
  fake.boxes.expect(NormalModePrompt, IdOk);
  portWindow.connectButton.press();
  answerHandshake();
  fake.clock.advance(100);
  EXPECT_TRUE(main.visible()) << "Linked was cleared, so the answer completes a handshake";
}

TEST_F(LinkedShellTest, ReselectWithNoChangesNothing) {
  fake.boxes.expect(ReselectPrompt, IdNo);
  main.choosePortButton.press();
  EXPECT_TRUE(fake.port.portOpen());
  EXPECT_TRUE(main.session.linked);
  EXPECT_TRUE(main.visible());
  EXPECT_FALSE(main.choosePortButton.isCancel()) << "Esc in the main window asks nothing";
}

TEST_F(LinkedShellTest, ExitAndCloseAskFirst) {
  // Cancel is tried through both the button and the window's close request; the end count must
  // stay 0 until the third box is answered with OK.
  fake.boxes.expect(u"确认退出", IdCancel);
  main.exitButton.press();
  fake.boxes.expect(u"确认退出", IdCancel);
  EXPECT_FALSE(main.requestClose());
  EXPECT_EQ(fake.program.ends, 0);
  fake.boxes.expect(u"确认退出", IdOk);
  main.exitButton.press();
  EXPECT_EQ(fake.program.ends, 1);
}

TEST_F(ShellTest, TheClockTicksEverySecondAlsoWhileMainIsHidden) {
  windows.start();
  // The panel stays empty until the first full second has passed.
  EXPECT_EQ(main.statusBar.panel(3), u"");
  fake.clock.advance(1000);
  EXPECT_FALSE(main.visible());
  EXPECT_EQ(main.statusBar.panel(3), u"t=1000");
  fake.clock.advance(1000);
  EXPECT_EQ(main.statusBar.panel(3), u"t=2000");
}

// The build's maker settings decide: its pages when it names a host, nothing otherwise.
TEST_F(ShellTest, PicturesAndStatusBarOpenTheMakersPages) {
  EXPECT_EQ(main.statusBar.panel(2), app::makerPanelText(app::builtMaker()));
  main.smsModuleLink.press();
  main.gprsModuleLink.press();
  main.radioModuleLink.press();
  main.controlModuleLink.press();
  main.statusBar.pressPanel(3);
  const std::string home = app::builtMaker().host;
  // The order follows the presses above, with the bare host last for the status bar.
  const std::vector<std::string> pages{home + "/duanxinmokuai.html", home + "/gprsmokuai.html",
                                       home + "/products-diantai.html", home + "/cekongmokuai.html", home};
  EXPECT_EQ(fake.shell.opened, home.empty() ? std::vector<std::string>{} : pages);
  EXPECT_EQ(main.radioModuleLink.toolTip(), u"无线数传模块");
  EXPECT_EQ(main.radioModuleCaption.caption(), u"无线数传模块");
}

TEST_F(LinkedShellTest, ASingleRequestLocksForTwoHundredMilliseconds) {
  // With tabOnly set, only the tabs are locked, while the exit and port buttons stay usable.
  const struct {
    bool tabOnly;
  } cases[] = {{false}, {true}};
  for (const auto& c : cases) {
    main.lockForSingleRequest(c.tabOnly);
    EXPECT_FALSE(main.tabs.enabled());
    EXPECT_EQ(main.exitButton.enabled(), c.tabOnly);
    EXPECT_EQ(main.choosePortButton.enabled(), c.tabOnly);
    // Stops 1 ms short of the limit, so the next step pins the unlock to exactly 200 ms.
    fake.clock.advance(199);
    EXPECT_FALSE(main.tabs.enabled());
    fake.clock.advance(1);
    EXPECT_TRUE(main.tabs.enabled());
    EXPECT_TRUE(main.exitButton.enabled());
    EXPECT_TRUE(main.choosePortButton.enabled());
    // The timer must be off again, or it would carry over into the second case.
    EXPECT_FALSE(main.unlockTimer->enabled());
  }
}

}  // namespace
}  // namespace rx::test
