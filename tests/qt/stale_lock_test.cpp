// A serial device's lock file is only honoured while the process it names has the
// device open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>

#include "qt/qt_port_catalogue.h"
#include "qt/qt_serial_port.h"
#include "qt/stale_lock.h"
#include "tests/qt/pseudo_terminal.h"

namespace rx::qt {
namespace {

namespace fs = std::filesystem;

void writeLock(const fs::path& file, const std::string& contents) { std::ofstream(file) << contents; }

TEST(StaleLock, RemovedOnlyWhenTheNamedProcessDoesNotHoldTheDevice) {
  const struct {
    const char* name;
    std::string lock;          // the lock file's contents; none when empty
    const char* heldAs;        // the named process's open file, or none
    bool removed;
  } cases[] = {
      {"holder has the device open", "123\nrx58l0103\nhost\n", "/dev/pts/7", false},
      {"holder's id went to another process", "123\nrx58l0103\nhost\n", "/dev/null", true},
      {"holder is gone", "999\nrx58l0103\nhost\n", nullptr, true},
      {"no lock", "", nullptr, false},
      {"no process id in it", "rx58l0103\n", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    const fs::path locks = root / "lock", processes = root / "proc", device = root / "pts" / "7";
    fs::create_directories(locks);
    fs::create_directories(processes / "123" / "fd");
    fs::create_directories(device.parent_path());
    std::ofstream(device.string()) << "";
    // Outside /dev the whole path names the lock.
    std::string name = device.string();
    std::replace(name.begin(), name.end(), '/', '_');
    const fs::path lock = locks / ("LCK.." + name);
    if (!c.lock.empty()) writeLock(lock, c.lock);
    if (c.heldAs != nullptr)
      fs::create_symlink(std::string(c.heldAs) == "/dev/pts/7" ? device : fs::path(c.heldAs),
                         processes / "123" / "fd" / "4");
    EXPECT_EQ(removeStaleLock(device.string(), locks, processes), c.removed);
    EXPECT_EQ(fs::exists(lock), !c.lock.empty() && !c.removed);
  }
}

// Qt takes a lock naming a live process of the same program as held; the tool's own
// process, which has not opened the device, is one such.
TEST(StaleLock, APortWhoseLockOutlivedItsHolderOpens) {
  QTemporaryDir mapDir;
  test::PseudoTerminal line;
  line.publish(mapDir.path().toStdString(), "COM7");
  QtPortCatalogue catalogue{[] { return std::vector<std::string>{}; }, mapDir.path().toStdString()};
  catalogue.enumerate();
  std::string name = line.slave().substr(5);
  std::replace(name.begin(), name.end(), '/', '_');
  const fs::path lock = fs::path("/var/lock") / ("LCK.." + name);
  writeLock(lock, std::to_string(::getpid()) + "\n" + QCoreApplication::applicationName().toStdString() + "\n" +
                      QSysInfo::machineHostName().toStdString() + "\n");
  QtSerialPort port{[&catalogue](int number) { return catalogue.deviceOf(number); }};
  port.setCommPort(7);
  EXPECT_EQ(port.openPort(), 0);
  port.closePort();
  EXPECT_FALSE(fs::exists(lock));
}

}  // namespace
}  // namespace rx::qt
