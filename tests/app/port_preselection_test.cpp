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

}  // namespace
}  // namespace rx::test
