#pragma once
// The services of one port without a display: its own serial port and the port list.

#include <vector>

#include "app/port_list.h"
#include "platform/port_catalogue.h"
#include "platform/services.h"
#include "qt/device_access.h"
#include "qt/qt_clock.h"
#include "qt/qt_serial_port.h"
#include "qt/qt_timer.h"

namespace rx::qt {

// The port list as the program found it once at its start: asking the system again for
// every port would cost each one the whole enumeration. Only a port waiting for its
// device to come back asks again, and replaces the list with what the system says.
class ListedPorts : public PortCatalogue {
 public:
  explicit ListedPorts(std::vector<PortEntry> entries) : entries_(std::move(entries)) {}
  std::vector<PortEntry> enumerate() override { return entries_; }
  const std::vector<PortEntry>& replace(std::vector<PortEntry> entries) { return entries_ = std::move(entries); }
  DeviceAccess accessOf(const std::string& device) const override { return deviceAccess(device); }
  // The device behind a name of the list.
  std::string deviceOf(int number) const {
    for (const PortEntry& entry : entries_)
      if (app::PortNumber(entry.name) == number) return entry.device;
    return {};
  }

 private:
  std::vector<PortEntry> entries_;
};

struct HeadlessPort {
  explicit HeadlessPort(const std::vector<PortEntry>& entries) : ports(entries) {}
  ListedPorts ports;
  QtSerialPort port{[this](int number) { return ports.deviceOf(number); }};
};

}  // namespace rx::qt
