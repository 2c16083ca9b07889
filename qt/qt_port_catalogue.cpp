/*
 * Lists the serial ports and remembers in opens_ which device path each port number opens. Every
 * enumerate rebuilds opens_, and deviceOf, which the ports from newPort call, reads it. Outside
 * Windows the mapped links are entered first and the remaining hardware is then numbered around
 * them, while given_ carries earlier numbers from one enumeration to the next. The hardware source
 * and the adapter lookup are passed in as functions, so other ones can take their place.
 */
#include "qt/qt_port_catalogue.h"

#include <set>
#include <system_error>

#include <QSerialPortInfo>
#include <QStandardPaths>

#include "app/port_list.h"
#include "qt/device_access.h"
#include "qt/qt_serial_port.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace rx::qt {
namespace fs = std::filesystem;
namespace {

#ifndef Q_OS_WIN
Text portName(int number) { return asciiText("COM" + std::to_string(number)); }

// Resolves links so that two paths to one device compare equal. A path that cannot be resolved,
// such as a link to nothing, comes back unchanged.
std::string canonicalOr(const std::string& path) {
  std::error_code ec;
  const fs::path canonical = fs::canonical(path, ec);
  return ec ? path : canonical.string();
}

// stat follows links, so a link to a character device counts, while one to a plain file or a
// directory does not.
bool isTerminalDevice(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}
#endif

}  // namespace

std::vector<std::string> QtPortCatalogue::systemHardware() {
  std::vector<std::string> devices;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    devices.push_back(info.systemLocation().toStdString());
  return devices;
}

// Matches on the exact device path; with no match the entry keeps the values it came with.
void QtPortCatalogue::systemAdapter(PortEntry& entry) {
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    if (info.systemLocation().toStdString() != entry.device) continue;
    entry.description = info.description().toStdString();
    entry.manufacturer = info.manufacturer().toStdString();
    entry.serialNumber = info.serialNumber().toStdString();
    return;
  }
}

fs::path QtPortCatalogue::defaultMapDirectory() {
  const QString overridden = qEnvironmentVariable("RX58_PORT_DIR");
  if (!overridden.isEmpty()) return fs::path(overridden.toStdString());
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return fs::path(config.toStdString()) / "rx58l0103" / "ports";
}

QtPortCatalogue::QtPortCatalogue(HardwareSource hardware, fs::path mapDirectory, AdapterLookup describe)
    : hardware_(std::move(hardware)), describe_(std::move(describe)), mapDirectory_(std::move(mapDirectory)) {}

std::string QtPortCatalogue::deviceOf(int number) const {
  const auto found = opens_.find(number);
  return found == opens_.end() ? std::string() : found->second;
}

DeviceAccess QtPortCatalogue::accessOf(const std::string& device) const { return deviceAccess(device); }

#ifdef Q_OS_WIN

// Every value's data under the key is a port name; a failing step ends the list.
std::vector<PortEntry> QtPortCatalogue::enumerate() {
  std::vector<PortEntry> ports;
  // Cleared before the key is opened, so a failed open leaves no numbers from the last listing.
  opens_.clear();
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) != ERROR_SUCCESS)
    return ports;
  for (DWORD index = 0;; ++index) {
    wchar_t name[1000];
    DWORD nameLength = 1000;
    wchar_t data[1000] = {};
    DWORD dataBytes = sizeof data - sizeof(wchar_t);  // the last unit stays NUL
    DWORD type = 0;
    if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data),
                      &dataBytes) != ERROR_SUCCESS)
      break;
    if (type != REG_SZ) continue;
    const std::wstring port(data);
    const Text text(port.begin(), port.end());
    ports.push_back({text, QString::fromStdWString(port).toStdString()});
    // A name that yields no port number is still listed, but no device can be looked up for it.
    if (const int number = app::PortNumber(text); number != 0) opens_[number] = ports.back().device;
  }
  RegCloseKey(key);
  return ports;
}

#else

// The mapped ports must come first: they fill opens_, from which hardwarePorts learns the numbers
// and devices already claimed. Adapters are described last, over both lists together.
std::vector<PortEntry> QtPortCatalogue::enumerate() {
  opens_.clear();
  std::vector<PortEntry> ports = mappedPorts();
  for (PortEntry& port : hardwarePorts()) ports.push_back(std::move(port));
  for (PortEntry& port : ports) describe_(port);
  return ports;
}

std::vector<PortEntry> QtPortCatalogue::mappedPorts() {
  // A directory is read in no fixed order; the map sorts the ports by number.
  std::map<int, PortEntry> byNumber;
  std::error_code ec;
  // A missing or unreadable directory sets ec and gives no ports instead of throwing.
  for (fs::directory_iterator it(mapDirectory_, ec), end; !ec && it != end; it.increment(ec)) {
    const int number = app::PortNumber(asciiText(it->path().filename().string()));
    std::error_code notLink;
    // Skips names that are not port names, and real files even when their names fit.
    if (number == 0 || !it->is_symlink(notLink)) continue;
    // exists follows the link, so it is false here when the link's target is gone.
    if (!fs::exists(it->path(), notLink)) {
      // The adapter is unplugged: its name stays its own, unlisted, so that it never
      // silently means another device.
      opens_[number] = it->path().string();
      continue;
    }
    if (!isTerminalDevice(it->path())) continue;
    byNumber[number] = {portName(number), canonicalOr(it->path().string())};
    // Opening goes through the link itself, while the entry above shows the device the link
    // resolves to.
    opens_[number] = it->path().string();
  }
  std::vector<PortEntry> ports;
  for (auto& [number, port] : byNumber) ports.push_back(std::move(port));
  return ports;
}

// A device keeps the name it was first given for as long as the catalogue lives and no
// map entry claims that name, so entries coming and going do not rename it; a new
// device takes the lowest free number.
std::vector<PortEntry> QtPortCatalogue::hardwarePorts() {
  // Canonical paths of the devices already mapped, so that hardware reached through a link is not
  // listed a second time.
  std::set<std::string> taken;
  for (const auto& [number, path] : opens_) taken.insert(canonicalOr(path));
  std::vector<std::pair<std::string, std::string>> present;  // device, canonical
  for (const std::string& device : hardware_()) {
    std::string canonical = canonicalOr(device);
    // insert reports false for a mapped device and also for one the source names twice, so each
    // device enters once.
    if (taken.insert(canonical).second) present.emplace_back(device, std::move(canonical));
  }
  std::map<std::string, int> numbers;
  for (const auto& [device, canonical] : present) {
    const auto given = given_.find(canonical);
    // Known devices reclaim their numbers before new ones choose. If the device on COM1 is
    // unplugged, the one on COM2 stays COM2 and a newcomer takes COM1. Should the first return
    // while the newcomer is present, whichever comes first in the list gets COM1 and the other a
    // new number.
    if (given != given_.end() && opens_.count(given->second) == 0) {
      opens_[given->second] = device;
      numbers[canonical] = given->second;
    }
  }
  int number = 1;
  for (const auto& [device, canonical] : present) {
    if (numbers.count(canonical) != 0) continue;
    while (opens_.count(number) != 0) ++number;
    // The devices still waiting get no number and are left out of the list below.
    if (number > 40) break;  // no name beyond COM40 opens
    opens_[number] = device;
    // Also overwrites an older number that the device could not reclaim, so from now on it keeps
    // the new one.
    numbers[canonical] = given_[canonical] = number;
  }
  std::vector<PortEntry> ports;
  // The result follows the hardware source's order, not the numbers.
  for (const auto& [device, canonical] : present)
    if (const auto found = numbers.find(canonical); found != numbers.end())
      ports.push_back({portName(found->second), canonical});
  return ports;
}

#endif

// The port asks this catalogue for the device whenever it calls the function, so it sees the
// latest enumeration. The function holds a bare pointer to the catalogue, which must outlive the
// port.
std::unique_ptr<SerialPort> QtPortCatalogue::newPort() {
  return std::make_unique<QtSerialPort>([this](int number) { return deviceOf(number); });
}

}  // namespace rx::qt
