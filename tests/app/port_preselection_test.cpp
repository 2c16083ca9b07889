// The command line's port, chosen in the port list when it is listed.

#include "tests/app/shell_fixture.h"

namespace rx::test {
namespace {

TEST(PortPreselection, ThePreferredPortIsChosenWhenListed) {
  const struct {
    const char* preferred;
    const char16_t* chosen;
  } cases[] = {
      {"", u"COM3"},               // none asked for: the first
      {"COM12", u"COM12"},         // by name
      {"/dev/pts/4", u"COM12"},    // by device
      {"COM7", u"COM3"},           // not listed: the first
      {"/dev/ttyUSB9", u"COM3"},
  };
  for (const auto& c : cases) {
    FakePlatform fake;
    fake.ports.entries = {{u"COM3", "/dev/ttyUSB0"}, {u"COM12", "/dev/pts/4"}};
    app::Windows windows(fake.platform);
    windows.portWindow.preferredPort = c.preferred;
    windows.start();
    EXPECT_EQ(windows.portWindow.portList.text(), c.chosen) << c.preferred;
  }
}

}  // namespace
}  // namespace rx::test
