#pragma once
// The serial ports the system knows, and the device behind each port number.
//
// On Linux the ports come from two sources, in this order: the port map directory,
// whose entries COM1..COM40 are links to terminal devices (listed by number); then
// every real serial device Qt finds that no entry maps, each taking the lowest free
// number from COM1 when first seen and keeping it while the catalogue lives (unless a
// map entry takes it). An entry whose link points nowhere keeps its number unlisted and
// untaken. On Windows they are the names listed under the registry key
// HARDWARE\DEVICEMAP\SERIALCOMM.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/port_catalogue.h"

namespace rx::qt {

class QtPortCatalogue : public PortCatalogue {
 public:
  // Device paths of the serial hardware, in the system's order.
  using HardwareSource = std::function<std::vector<std::string>()>;
  static std::vector<std::string> systemHardware();
  // Fills in the adapter behind a device (description, maker, serial number).
  using AdapterLookup = std::function<void(PortEntry& entry)>;
  static void systemAdapter(PortEntry& entry);
  // $RX58_PORT_DIR, else ${XDG_CONFIG_HOME:-$HOME/.config}/rx58l0103/ports.
  static std::filesystem::path defaultMapDirectory();

  explicit QtPortCatalogue(HardwareSource hardware = systemHardware,
                           std::filesystem::path mapDirectory = defaultMapDirectory(),
                           AdapterLookup describe = systemAdapter);

  // Each entry's device is the terminal it reaches, for showing.
  std::vector<PortEntry> enumerate() override;
  DeviceAccess accessOf(const std::string& device) const override;
  // What opening the port of that number reaches, as the last enumerate found it;
  // empty for a number it did not list.
  std::string deviceOf(int number) const;
  std::unique_ptr<SerialPort> newPort() override;

 private:
  std::vector<PortEntry> mappedPorts();
  std::vector<PortEntry> hardwarePorts();

  HardwareSource hardware_;
  AdapterLookup describe_;
  std::filesystem::path mapDirectory_;
  std::map<int, std::string> opens_;  // number -> path to open
  std::map<std::string, int> given_;  // hardware device (canonical) -> the number it was given
};

}  // namespace rx::qt
