#pragma once
// The messages of a failed open beyond the two fixed ones: each names the device and
// what the operator can do about it.

#include <string>

#include "platform/port_catalogue.h"
#include "platform/text.h"

namespace rx::app {

// The user may not open the device: who may, and the command that lets the user in.
Text permissionMessage(const std::string& device, const DeviceAccess& access);
// Any other failure, with the system's reason where it gave one.
Text openFailureMessage(const std::string& device, const Text& reason);

}  // namespace rx::app
