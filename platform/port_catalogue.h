#pragma once
// Where the names of the serial ports the system knows come from.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/serial_port.h"
#include "platform/text.h"

namespace rx {

struct PortEntry {
  // Most entries name no adapter: a constructor lets them leave it out.
  PortEntry(Text name = {}, std::string device = {}, std::string description = {},
            std::string manufacturer = {}, std::string serialNumber = {})
      : name(std::move(name)),
        device(std::move(device)),
        description(std::move(description)),
        manufacturer(std::move(manufacturer)),
        serialNumber(std::move(serialNumber)) {}

  Text name;           // as the system names it, e.g. COM3
  std::string device;  // what opening it reaches, e.g. /dev/ttyUSB0; shown as a hint
  // The adapter behind it, where the system knows it; else empty.
  std::string description;
  std::string manufacturer;
  std::string serialNumber;
};

// Who may open a device.
struct DeviceAccess {
  std::string group;  // whose members may read and write it; empty when only root may
  std::string user;   // the user the program runs as
};

class PortCatalogue {
 public:
  virtual ~PortCatalogue() = default;
  // In the system's enumeration order.
  virtual std::vector<PortEntry> enumerate() = 0;
  virtual DeviceAccess accessOf(const std::string& device) const = 0;
  // A port beside the program's own, opened by a number of the list, for looking at
  // several ports at once; none where the platform offers no second port.
  virtual std::unique_ptr<SerialPort> newPort() { return nullptr; }
};

}  // namespace rx
