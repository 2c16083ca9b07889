#pragma once
// The port asked for on the command line, chosen in the port list when it is there.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/port_catalogue.h"

namespace rx::app {

// The entry named `wanted` (a port name such as COM3, or its device); the first when
// nothing is wanted; nothing when the wanted port is not listed.
std::optional<std::size_t> preselectedIndex(const std::vector<PortEntry>& entries, const std::string& wanted);

}  // namespace rx::app
