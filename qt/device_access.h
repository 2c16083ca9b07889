#pragma once
// Who may open a device, from its owner group and mode; the look-ups are handed in so
// that any owner and mode can be tried.

#include <functional>
#include <optional>
#include <string>

#include "platform/port_catalogue.h"

namespace rx::qt {

struct DeviceOwner {
  unsigned group;  // group id
  unsigned mode;   // permission bits
};

struct AccessLookups {
  std::function<std::optional<DeviceOwner>(const std::string& device)> owner;
  std::function<std::string(unsigned group)> groupName;  // empty when unknown
  std::function<std::string()> userName;
};

AccessLookups systemAccessLookups();

// The group is the device's when its members may read and write it and it is not
// root's own; else none (only root may open it).
DeviceAccess deviceAccess(const std::string& device, const AccessLookups& lookups = systemAccessLookups());

}  // namespace rx::qt
