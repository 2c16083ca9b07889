#pragma once
// The port list as the command-line tool's "ports" prints it.

#include <string>
#include <vector>

#include "platform/port_catalogue.h"

namespace rx::batch {

// A line a port: name, device, adapter description and serial number, tab-separated.
std::string portTable(const std::vector<PortEntry>& entries);
// A JSON object a line: port, device, description, serialNumber.
std::string portJson(const std::vector<PortEntry>& entries);

}  // namespace rx::batch
