/*
 * Presses the port window's buttons over a fake platform and checks what reaches the fake port,
 * the message boxes, the wait dialog and the main window. A box is scripted before the press that
 * raises it, and time passes only when a test moves the fake clock. The handshake is followed from
 * the settings sent to the port, through the normal-mode box and the repeated query, to an answer,
 * a time-out or a refusal. The tip and port number functions are called directly.
 */
#include "app/port_list.h"
#include "tests/app/shell_fixture.h"

namespace rx::test {
namespace {

// The request a handshake sends, kept as a whole frame so that the bytes on the port can be
// compared exactly.
const Bytes AlarmQuery = requestFrame({0x03, 0x03});

TEST_F(ShellTest, LoadingListsThePortsAndPicksTheFirst) {
  // The names are mixed on purpose: com3 must come out in capitals, and LPT1 must be left out of
  // the list.
  fake.ports.entries = {{u"com3", "/dev/ttyUSB0"}, {u"LPT1", "/dev/lp0"}, {u"COM12", "/dev/pts/4"}};
  windows.start();
  EXPECT_EQ(portWindow.caption(), u"RX58L0103 串口设置");
  EXPECT_EQ(portWindow.portList.items(), (std::vector<Text>{u"COM3", u"COM12"}));
  EXPECT_EQ(portWindow.portList.text(), u"COM3");
  EXPECT_TRUE(portWindow.visible());
  EXPECT_FALSE(main.visible());
}

// An empty name has no number, so connecting asks for port 0. The open then fails and its error
// box is the only one scripted: the normal-mode question must not follow a failed open.
TEST_F(ShellTest, WithNoPortTheListHoldsOneEmptyEntryAndConnectAsksForPortZero) {
  fake.ports.entries.clear();
  windows.start();
  EXPECT_EQ(portWindow.portList.items(), (std::vector<Text>{u""}));
  fake.port.openResult = ErrNoSuchPort;
  fake.boxes.expect(u"本机没有这个串口，请选择其它串口重试");
  portWindow.connectButton.press();
  EXPECT_EQ(fake.port.commPort, 0);
}

TEST_F(ShellTest, OpeningTheListReadsThePortsAgainKeepingTheSelectionWhileItIsListed) {
  fake.ports.entries = {{u"COM1", "/dev/pts/1"}, {u"COM3", "/dev/ttyUSB0"}};
  windows.start();
  portWindow.portList.choose(1);
  // COM2 slips in before the chosen COM3 and moves it from index 1 to 2, so the selection has to
  // be kept by name, not by index.
  fake.ports.entries = {{u"COM1", "/dev/pts/1"}, {u"COM2", "/dev/ttyACM0"}, {u"COM3", "/dev/ttyUSB0"}};
  portWindow.portList.dropDown();
  EXPECT_EQ(portWindow.portList.items(), (std::vector<Text>{u"COM1", u"COM2", u"COM3"}));
  EXPECT_EQ(portWindow.portList.text(), u"COM3");
  // The entries behind the list must be replaced together with its texts, or index 1 would still
  // lead to COM3's device.
  EXPECT_EQ(portWindow.portEntries[1].device, "/dev/ttyACM0");

  fake.ports.entries = {{u"COM2", "/dev/ttyACM0"}};  // the chosen adapter was unplugged
  portWindow.portList.dropDown();
  EXPECT_EQ(portWindow.portList.items(), (std::vector<Text>{u"COM2"}));
  EXPECT_EQ(portWindow.portList.text(), u"COM2");
}

// The device path comes first, then one line for each detail that is known. An empty detail leaves
// no line, as in the last case, where only the serial number follows the path.
TEST_F(ShellTest, ThePortsTipNamesTheDeviceAndWhatIsKnownOfItsAdapter) {
  const struct {
    PortEntry entry;
    const char16_t* tip;
  } cases[] = {
      {{u"COM1", "/dev/pts/1"}, u"/dev/pts/1"},
      {{u"COM2", "/dev/ttyUSB0", "USB-Serial Controller", "Prolific", "A1B2"},
       u"/dev/ttyUSB0\n描述：USB-Serial Controller\n制造商：Prolific\n序列号：A1B2"},
      {{u"COM3", "/dev/ttyACM0", "", "", "0042"}, u"/dev/ttyACM0\n序列号：0042"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8(app::PortTip(c.entry)), utf8(c.tip));
}

TEST_F(ShellTest, TypingIntoThePortListIsSwallowed) {
  windows.start();
  // The key handler hands back 0 in place of the key, so the list's text stays as it was chosen.
  EXPECT_EQ(portWindow.portList.typeKey('x'), 0);
  EXPECT_EQ(portWindow.portList.text(), u"COM1");
}

TEST_F(ShellTest, ConnectSetsThePortUpInOrderAndHandshakes) {
  windows.start();
  fake.boxes.expect(NormalModePrompt, IdOk);
  portWindow.connectButton.press();
  // The whole call list is compared, so a setting made after the open, or an extra call, fails the
  // test.
  EXPECT_EQ(fake.port.calls,
            (std::vector<std::string>{"port 1", "settings 9600,n,8,1", "inputlen 1", "inputmode 1",
                                      "rthreshold 1", "open"}));
  EXPECT_EQ(fake.boxes.shown[0].flags, MbOkCancel);
  EXPECT_EQ(fake.boxes.shown[0].title, u"") << "the normal-mode box has an empty title";
  ASSERT_EQ(fake.port.sent.size(), 1u);
  EXPECT_EQ(fake.port.sent[0].bytes, AlarmQuery);
  EXPECT_TRUE(wait.visible());
  EXPECT_EQ(wait.owner(), &portWindow);
  // The status bar belongs to the main window, which is still hidden here; it has to exist already
  // for the port's name to be written.
  EXPECT_EQ(main.statusBar.panel(1), u"当前通信串口：  COM1");
  EXPECT_EQ(main.caption(), u"RX58L0103 短信报警模块设置软件") << "main was loaded, hidden";
  EXPECT_FALSE(main.visible());
}

TEST_F(ShellTest, ASilentModuleGetsSevenRequestsThenTheTimeoutWithWaitAlreadyHidden) {
  windows.start();
  fake.boxes.expect(NormalModePrompt, IdOk);
  portWindow.connectButton.press();
  bool waitHiddenAtBox = false;
  // The callback looks at the dialog at the moment the box is raised. A check after the clock has
  // moved could not tell whether the dialog was hidden before the box or after it.
  fake.boxes.expect(HandshakeTimeoutPrompt, IdOk, [&] { waitHiddenAtBox = !wait.visible(); });
  fake.clock.advance(10000);
  // Requests go every 800 ms from the OK. The seventh leaves at 4800, and the time-out at 5000
  // comes before an eighth could go at 5600.
  EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 800, 1600, 2400, 3200, 4000, 4800}));
  EXPECT_TRUE(waitHiddenAtBox);
  EXPECT_EQ(fake.boxes.shown.back().title, u"RX58L0103");
  EXPECT_TRUE(fake.port.portOpen());
  EXPECT_TRUE(portWindow.visible());
  EXPECT_FALSE(portWindow.handshaking());
  EXPECT_TRUE(windows.session.queue.idle());
}

TEST_F(ShellTest, AnAnswerHandsOverToTheMainWindow) {
  windows.start();
  fake.boxes.expect(NormalModePrompt, IdOk);
  portWindow.connectButton.press();
  // The answer arrives between the second request at 800 and the third, due at 1600, so the third
  // must never be sent.
  fake.port.feedAt(1000, replyFrame(link::Alarm, {3, 5}));
  fake.clock.advanceTo(1100);
  EXPECT_TRUE(main.session.linked);
  EXPECT_FALSE(portWindow.visible());
  EXPECT_FALSE(wait.visible());
  EXPECT_TRUE(main.visible());
  EXPECT_FALSE(portWindow.handshaking());
  EXPECT_FALSE(wait.progressTimer->enabled());
  EXPECT_EQ(wait.progressBar.value(), 0);
  // Runs well past the 5000 ms time-out. No time-out box is scripted, so a handshake left running
  // would show itself here or in the send count.
  fake.clock.advance(10000);
  EXPECT_EQ(fake.port.sent.size(), 2u) << "sends at 0 and 800 only";
}

TEST_F(ShellTest, CancelInTheNormalModeBoxLeavesThePortOpenAndSendsNothing) {
  windows.start();
  // The question is asked once the port is open, so Cancel only keeps the handshake from starting:
  // the port stays open and the status bar keeps its name.
  fake.boxes.expect(NormalModePrompt, IdCancel);
  portWindow.connectButton.press();
  fake.clock.advance(6000);
  EXPECT_TRUE(fake.port.portOpen());
  EXPECT_TRUE(fake.port.sent.empty());
  EXPECT_EQ(main.statusBar.panel(1), u"当前通信串口：  COM1");
  EXPECT_FALSE(wait.visible());
}

// The port window has no 设置串口 to click: a line lost while it shows points to 连 接.
TEST(LineLossMessage, NamesTheButtonOfTheWindowShown) {
  const struct {
    const char* where;
    bool inPortWindow;
    const char16_t* told;
  } cases[] = {
      {"main window", false, u"与串口的连接已断开（gone），请点“设置串口”重新连接！"},
      {"port window", true, u"与串口的连接已断开（gone），请检查连接后点“连 接”重新连接！"},
  };
  for (const auto& c : cases) {
    FakePlatform fake;
    app::Windows windows(fake.platform);
    if (c.inPortWindow) {
      windows.start();
      // Cancelling the question is what leaves an open port with the port window still showing,
      // the state this case needs.
      fake.boxes.expect(NormalModePrompt, IdCancel);  // the port stays open
      windows.portWindow.connectButton.press();
    } else {
      fake.connect(windows);
    }
    // Checks the setup first, since the expected message means something only if the intended
    // window is showing.
    ASSERT_EQ(windows.portWindow.visible(), c.inPortWindow) << c.where;
    fake.boxes.expect(c.told);
    fake.port.fail(u"gone");
    EXPECT_TRUE(fake.boxes.allAnswered()) << c.where;
  }
}

TEST_F(ShellTest, PortErrorsShowTheirMessageAndLeaveTheStatusBar) {
  struct Case {
    int error;
    const char16_t* message;
  };
  const Case cases[] = {{ErrPortInUse, u"串口已经打开，请关闭其它程序重试"},
                        {ErrNoSuchPort, u"本机没有这个串口，请选择其它串口重试"},
                        {ErrPortOther, u"无法打开串口 /dev/pts/1：Inappropriate ioctl for device"}};
  windows.start();
  fake.port.openFailureReason = u"Inappropriate ioctl for device";  // only the last one says it
  for (const Case& c : cases) {
    fake.port.openResult = c.error;
    // Emptied for each case, so that index 0 is this case's box and the count of one also rules
    // out a second box.
    fake.boxes.shown.clear();
    fake.boxes.expect(c.message);
    portWindow.connectButton.press();
    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    EXPECT_EQ(fake.boxes.shown[0].flags, MbExclamation);
    EXPECT_EQ(fake.boxes.shown[0].title, u"端口错误");
    EXPECT_EQ(main.statusBar.panel(1), u"");
    EXPECT_TRUE(fake.port.sent.empty());
  }
}

TEST_F(ShellTest, APortTheUserMayNotOpenNamesTheDeviceItsGroupTheUserAndTheRemedy) {
  // An empty group stands for a device only root may open. The remedy then has to give the device
  // to a group before adding the user, while the other cases only add the user to the group named.
  const struct {
    DeviceAccess access;
    const char16_t* message;
  } cases[] = {
      {{"dialout", "alice"},
       u"没有权限打开串口 /dev/ttyUSB0，请将当前用户 alice 加入 dialout 组（sudo usermod -aG dialout "
       u"alice），重新登录后再试"},
      {{"uucp", "bob"},
       u"没有权限打开串口 /dev/ttyUSB0，请将当前用户 bob 加入 uucp 组（sudo usermod -aG uucp bob），"
       u"重新登录后再试"},
      {{"", "alice"},
       u"没有权限打开串口 /dev/ttyUSB0，只有 root 可以打开它；请让它属于 dialout 组并将当前用户 alice "
       u"加入该组（sudo chgrp dialout /dev/ttyUSB0 && sudo chmod g+rw /dev/ttyUSB0 && sudo usermod "
       u"-aG dialout alice），重新登录后再试"},
  };
  fake.ports.entries = {{u"COM4", "/dev/ttyUSB0"}};
  windows.start();
  fake.port.openResult = ErrPermission;
  for (const auto& c : cases) {
    // Changed after the windows have started, so the access must be looked up when the open fails,
    // not when the ports are listed.
    fake.ports.access = c.access;
    fake.boxes.shown.clear();
    fake.boxes.expect(c.message);
    portWindow.connectButton.press();
    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    EXPECT_EQ(fake.boxes.shown[0].title, u"端口错误");
    EXPECT_EQ(fake.boxes.shown[0].flags, MbExclamation);
    EXPECT_EQ(main.statusBar.panel(1), u"");
  }
}

TEST_F(ShellTest, ConnectingAgainDuringAHandshakeStartsAFreshOne) {
  windows.start();
  fake.boxes.expect(NormalModePrompt, IdOk);
  portWindow.connectButton.press();
  // The first handshake began at 0 and would time out at 5000; the second begins at 3000 and must
  // last until 8000.
  fake.clock.advanceTo(3000);
  fake.port.calls.clear();
  fake.port.sent.clear();
  fake.boxes.expect(NormalModePrompt, IdOk);
  portWindow.connectButton.press();
  EXPECT_EQ(fake.port.calls.front(), "close");
  fake.boxes.expect(HandshakeTimeoutPrompt, IdOk);
  // Stops at 7999, past the first handshake's end. The new requests went at 3000, 3800 and so on
  // to 7800, which makes seven.
  fake.clock.advance(4999);
  EXPECT_EQ(fake.port.sent.size(), 7u) << "seven sends of its own, from the new OK";
  EXPECT_TRUE(wait.visible()) << "the first time-out does not end the new handshake";
  fake.clock.advance(1);
  EXPECT_FALSE(wait.visible());
}

TEST_F(ShellTest, ExitAsksFirstAndCloseRequestsCanBeRefused) {
  windows.start();
  fake.boxes.expect(u"确认退出", IdCancel);
  portWindow.exitButton.press();
  EXPECT_EQ(fake.program.ends, 0);
  EXPECT_EQ(fake.boxes.shown[0].flags, MbOkCancel | MbQuestion);
  EXPECT_EQ(fake.boxes.shown[0].title, u"确认退出");
  EXPECT_TRUE(portWindow.exitButton.isCancel()) << "Esc exits too";

  fake.boxes.expect(u"确认退出", IdCancel);
  // A close request asks the same question as the button, and its result tells the caller whether
  // closing may go on.
  EXPECT_FALSE(portWindow.requestClose());
  fake.boxes.expect(u"确认退出", IdOk);
  EXPECT_TRUE(portWindow.requestClose());
  EXPECT_EQ(fake.program.ends, 1);
}

TEST(PortNumber, OnlyTheExactNamesCom1ToCom40HaveANumber) {
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(app::PortNumber(asciiText("COM" + std::to_string(n))), n);
  // Near misses give 0: a number out of range, small letters, a leading zero or a space. Nothing
  // is trimmed or converted first.
  for (const Text& name : {Text(u"COM41"), Text(u"com3"), Text(u""), Text(u"COM0"), Text(u"COM03"),
                           Text(u" COM3")})
    EXPECT_EQ(app::PortNumber(name), 0) << utf8(name);
}

}  // namespace
}  // namespace rx::test
