// The command line's port, chosen in the port list when it is listed.

#include "tests/app/shell_fixture.h"

namespace rx::test {
namespace {

// A port named on the command line that is not listed selects none and says so; a
// remembered one that is gone gives the first, silently.
TEST(PortPreselection, ThePreferredPortIsChosenWhenListed) {
  const struct {
    const char* preferred;
    bool named;
    const char16_t* chosen;
    const char16_t* note;
  } cases[] = {
      {"", false, u"COM3", u""},              // none asked for: the first
      {"COM12", true, u"COM12", u""},         // by name
      {"/dev/pts/4", true, u"COM12", u""},    // by device
      {"COM7", false, u"COM3", u""},          // remembered, not listed: the first
      {"COM7", true, u"", u"没有串口 COM7，请选择一个串口"},
      {"/dev/ttyUSB9", true, u"", u"没有串口 /dev/ttyUSB9，请选择一个串口"},
  };
  for (const auto& c : cases) {
    FakePlatform fake;
    fake.ports.entries = {{u"COM3", "/dev/ttyUSB0"}, {u"COM12", "/dev/pts/4"}};
    app::Windows windows(fake.platform);
    windows.portWindow.preferredPort = c.preferred;
    windows.portWindow.preferredPortNamed = c.named;
    windows.start();
    EXPECT_EQ(windows.portWindow.portList.text(), c.chosen) << c.preferred;
    EXPECT_EQ(windows.portWindow.portList.selectedIndex().has_value(), *c.chosen != u'\0') << c.preferred;
    EXPECT_EQ(windows.portWindow.missingPortNote.caption(), c.note) << c.preferred;
  }
}

// Expected: after a lost line, 设置串口 offers the port last used, not the start-up one;
// when it is gone, the note names it.
TEST(PortPreselection, AfterALostLineThePortLastUsedIsTheOneLookedFor) {
  FakePlatform fake;
  fake.ports.entries = {{u"COM3", "/dev/ttyUSB0"}, {u"COM12", "/dev/pts/4"}};
  app::Windows windows(fake.platform);
  windows.portWindow.preferredPort = "COM3";
  windows.portWindow.preferredPortNamed = true;
  windows.start();
  windows.portWindow.portList.choose(1);
  fake.boxes.expect(NormalModePrompt, IdOk);
  windows.portWindow.connectButton.press();
  fake.port.feed(replyFrame(link::Alarm, {3, 5}));
  fake.clock.advance(link::FrameGapMs);
  ASSERT_TRUE(windows.main.visible());

  fake.ports.entries = {{u"COM3", "/dev/ttyUSB0"}};  // COM12's adapter was pulled out
  fake.boxes.expect(u"与串口的连接已断开（gone），请点“设置串口”重新连接！");
  fake.port.fail(u"gone");
  fake.boxes.expect(u"是否需要重新设置通信串口？", IdYes);
  windows.main.choosePortButton.press();
  EXPECT_EQ(windows.portWindow.portList.text(), u"");
  EXPECT_EQ(windows.portWindow.missingPortNote.caption(), u"没有串口 COM12，请选择一个串口");

  fake.ports.entries = {{u"COM3", "/dev/ttyUSB0"}, {u"COM12", "/dev/pts/4"}};
  windows.portWindow.portList.dropDown();
  EXPECT_EQ(windows.portWindow.portList.text(), u"COM12");
  EXPECT_TRUE(fake.boxes.allAnswered());
}

}  // namespace
}  // namespace rx::test
