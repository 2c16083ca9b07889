#pragma once
// The serial ports Windows knows: its serial-port map in the registry
// (HKLM\HARDWARE\DEVICEMAP\SERIALCOMM), each with its adapter's friendly name,
// maker and serial number where SetupAPI gives them.

#include <vector>

#include "platform/port_catalogue.h"

namespace rx::win32 {

// In the order of the ports' numbers: COM2 before COM10. The device is the kernel's
// name for the port (\Device\Serial0).
std::vector<PortEntry> registeredPorts();

}  // namespace rx::win32
