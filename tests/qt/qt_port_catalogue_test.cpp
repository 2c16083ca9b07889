// The port list on Linux: the port map directory first, by number, then the hardware
// no entry maps, each on the lowest free number.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

#include "qt/qt_port_catalogue.h"
#include "tests/qt/pseudo_terminal.h"

namespace rx::qt {
namespace {

namespace fs = std::filesystem;

// Lists ports from a temporary map directory and a made-up hardware list, so the machine's own
// ports play no part. The catalogue asks for the hardware through a lambda that reads the member
// at each listing, which lets a test change the list between two calls. enumerate() reads the
// directory and gives out the names, and deviceOf() then answers from what that listing found, so
// a test must list again before a change is seen. Pseudo-terminals serve as the devices, since a
// map entry must lead to a terminal.
struct PortCatalogueTest : ::testing::Test {
  QTemporaryDir dir;
  fs::path mapDir{dir.path().toStdString()};
  std::vector<std::string> hardware;
  QtPortCatalogue catalogue{[this] { return hardware; }, mapDir};

  // Not a plain getter: each call makes a new listing and so renews what deviceOf() answers.
  std::vector<Text> names() {
    std::vector<Text> list;
    for (const PortEntry& entry : catalogue.enumerate()) list.push_back(entry.name);
    return list;
  }
};

TEST_F(PortCatalogueTest, MappedPortsComeInNumberOrderAndOpenTheirDevices) {
  test::PseudoTerminal com12;
  test::PseudoTerminal com3;
  // COM12 is published first and would also come first in text order, so COM3 leading the list
  // shows that numbers are compared.
  com12.publish(mapDir, "COM12");
  com3.publish(mapDir, "COM3");
  const std::vector<PortEntry> ports = catalogue.enumerate();
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(ports[0].name, u"COM3");
  EXPECT_EQ(ports[0].device, com3.slave());
  EXPECT_EQ(ports[1].name, u"COM12");
  EXPECT_EQ(ports[1].device, com12.slave());
  // For a mapped port deviceOf() may give the link itself, so canonical() follows it to the
  // terminal before comparing.
  EXPECT_EQ(fs::canonical(catalogue.deviceOf(3)), com3.slave());
  EXPECT_EQ(fs::canonical(catalogue.deviceOf(12)), com12.slave());
  EXPECT_EQ(catalogue.deviceOf(1), "");
}

TEST_F(PortCatalogueTest, AnEmptyDirectoryAndNoHardwareListNothing) {
  EXPECT_TRUE(names().empty());
  // A map directory that does not exist counts as an empty one and raises no error.
  QtPortCatalogue nowhere{[] { return std::vector<std::string>{}; }, mapDir / "missing"};
  EXPECT_TRUE(nowhere.enumerate().empty());
}

TEST_F(PortCatalogueTest, EntriesThatAreNotLinksToTerminalsOrNotPortNamesAreSkipped) {
  test::PseudoTerminal line;
  // Each entry up to COM8 breaks one rule: a number above 40, small letters, a leading zero, a
  // link to nothing, a link to something other than a terminal, and a plain file.
  line.publish(mapDir, "COM41");
  line.publish(mapDir, "com5");
  line.publish(mapDir, "COM05");
  fs::create_symlink(mapDir / "nowhere", mapDir / "COM6");
  fs::create_symlink("/etc/hostname", mapDir / "COM7");
  std::ofstream(mapDir / "COM8") << "not a link";
  // The highest number allowed, and the one entry that is listed.
  line.publish(mapDir, "COM40");
  EXPECT_EQ(names(), std::vector<Text>{u"COM40"});
}

TEST_F(PortCatalogueTest, HardwareTakesTheLowestFreeNumbersAfterTheMappedPorts) {
  test::PseudoTerminal mapped;
  test::PseudoTerminal adapter;
  test::PseudoTerminal uart;
  mapped.publish(mapDir, "COM2");
  hardware = {adapter.slave(), mapped.slave(), uart.slave()};  // one of them already mapped
  const std::vector<PortEntry> ports = catalogue.enumerate();
  ASSERT_EQ(ports.size(), 3u);
  EXPECT_EQ(ports[0].name, u"COM2");
  // COM2 is taken by the map, so the first free device gets 1 and the next skips to 3. The mapped
  // device is also in the hardware list but appears just once.
  EXPECT_EQ(ports[1].name, u"COM1");
  EXPECT_EQ(ports[1].device, adapter.slave());
  EXPECT_EQ(ports[2].name, u"COM3");
  EXPECT_EQ(catalogue.deviceOf(1), adapter.slave());
  EXPECT_EQ(catalogue.deviceOf(3), uart.slave());
}

// As map entries come and go, a device keeps the name it was given; a new one takes the
// lowest free name.
TEST_F(PortCatalogueTest, HardwareKeepsItsNameWhileMapEntriesComeAndGo) {
  test::PseudoTerminal first;
  test::PseudoTerminal second;
  test::PseudoTerminal uart;
  test::PseudoTerminal adapter;
  first.publish(mapDir, "COM1");
  second.publish(mapDir, "COM2");
  hardware = {uart.slave()};
  EXPECT_EQ(names(), (std::vector<Text>{u"COM1", u"COM2", u"COM3"}));
  fs::remove(mapDir / "COM2");
  // COM2 is free now, but the uart stays on COM3 and does not move down.
  EXPECT_EQ(names(), (std::vector<Text>{u"COM1", u"COM3"}));
  EXPECT_EQ(catalogue.deviceOf(3), uart.slave());
  EXPECT_EQ(catalogue.deviceOf(2), "");
  // The adapter is placed ahead of the uart, so the names must come from memory of the earlier
  // listing and not from the position in this list.
  hardware = {adapter.slave(), uart.slave()};
  EXPECT_EQ(names(), (std::vector<Text>{u"COM1", u"COM2", u"COM3"}));
  EXPECT_EQ(catalogue.deviceOf(2), adapter.slave());
  // A map entry claiming a given name wins it; the device moves to the lowest free one.
  second.publish(mapDir, "COM2");
  // Mapped ports come first, then the hardware in its own order, which is why COM4 stands before
  // COM3.
  EXPECT_EQ(names(), (std::vector<Text>{u"COM1", u"COM2", u"COM4", u"COM3"}));
  EXPECT_EQ(catalogue.deviceOf(3), uart.slave());
  EXPECT_EQ(catalogue.deviceOf(4), adapter.slave());
}

TEST_F(PortCatalogueTest, AnUnpluggedMappedPortKeepsItsNameFromTheHardware) {
  test::PseudoTerminal adapter;
  // The link leads nowhere, so COM1 is not listed, yet its number stays reserved and the adapter
  // gets COM2.
  fs::create_symlink("/dev/ttyUSB-unplugged", mapDir / "COM1");
  hardware = {adapter.slave()};
  const std::vector<PortEntry> ports = catalogue.enumerate();
  ASSERT_EQ(ports.size(), 1u);
  EXPECT_EQ(ports[0].name, u"COM2");
  EXPECT_EQ(ports[0].device, adapter.slave());
  EXPECT_EQ(catalogue.deviceOf(1), (mapDir / "COM1").string()) << "opening it finds no such port";
}

TEST_F(PortCatalogueTest, EveryListedPortIsDescribedByItsDevice) {
  test::PseudoTerminal mapped;
  test::PseudoTerminal adapter;
  mapped.publish(mapDir, "COM5");
  hardware = {adapter.slave()};
  std::vector<std::string> asked;
  // The third argument is called for each entry after its device is filled in, and may add to the
  // entry before it is returned.
  QtPortCatalogue described{[this] { return hardware; }, mapDir, [&asked](PortEntry& entry) {
                              asked.push_back(entry.device);
                              entry.description = "adapter at " + entry.device;
                            }};
  const std::vector<PortEntry> ports = described.enumerate();
  ASSERT_EQ(ports.size(), 2u);
  // Each device is asked about once, in the order of the list.
  EXPECT_EQ(asked, (std::vector<std::string>{mapped.slave(), adapter.slave()}));
  EXPECT_EQ(ports[0].description, "adapter at " + mapped.slave());
  EXPECT_EQ(ports[1].description, "adapter at " + adapter.slave());
}

TEST_F(PortCatalogueTest, TheMapIsWhatTheLastListingFound) {
  test::PseudoTerminal line;
  line.publish(mapDir, "COM4");
  EXPECT_EQ(catalogue.deviceOf(4), "");  // not read yet
  catalogue.enumerate();
  EXPECT_NE(catalogue.deviceOf(4), "");
  fs::remove(mapDir / "COM4");
  EXPECT_NE(catalogue.deviceOf(4), "");  // read once, kept until listed again
  catalogue.enumerate();
  EXPECT_EQ(catalogue.deviceOf(4), "");
}

TEST(PortMapDirectory, TheEnvironmentOverridesThePerUserDefault) {
  const QByteArray saved = qgetenv("RX58_PORT_DIR");
  qputenv("RX58_PORT_DIR", "/tmp/rx-ports");
  EXPECT_EQ(QtPortCatalogue::defaultMapDirectory(), fs::path("/tmp/rx-ports"));
  // This variable wins over the other, so it must be gone before the default can be seen.
  qunsetenv("RX58_PORT_DIR");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/tmp/rx-config");
  EXPECT_EQ(QtPortCatalogue::defaultMapDirectory(), fs::path("/tmp/rx-config/rx58l0103/ports"));
  // Puts both variables back for the tests that run later in this process. qgetenv gives an empty
  // value for an unset variable, so an empty one is removed and not set to nothing.
  for (const auto& [name, value] : {std::pair{"XDG_CONFIG_HOME", config}, std::pair{"RX58_PORT_DIR", saved}}) {
    if (value.isEmpty())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
}

}  // namespace
}  // namespace rx::qt
