#pragma once
// PORT on the command line, a name from the port list (COM3) or a device path
// (/dev/ttyUSB0), found in the port list.

#include <optional>
#include <string>
#include <vector>

#include "platform/port_catalogue.h"

namespace rx::qt {

// The entry whose name is port, or whose device is the same device as port (the same
// device number, whatever the path). A terminal device the list does not hold is added
// to it under the first free name. Nothing for anything else.
std::optional<PortEntry> findPort(std::vector<PortEntry>& entries, const std::string& port);

// Whether two entries are one port: the same name, or one device under two names (two
// links of the port map to one terminal).
bool samePort(const PortEntry& a, const PortEntry& b);

}  // namespace rx::qt
