#pragma once
// Which ports a module answers on: the handshake on every listed port at once, and the
// list with each port's answer.

#include <string>
#include <vector>

#include "batch/port_report.h"
#include "platform/port_catalogue.h"

namespace rx::batch {

// "yes" when the handshake was answered, "malformed" when something answered but not as
// the module does, "no" when the port opened and nothing answered, else why the port
// would not open ("in use", "permission", ...).
std::string probeAnswer(const PortReport& report);

// A header, then name, device, adapter, serial number and answer, tab-separated, a row
// per port; answers[i] is entries[i]'s.
std::string probeTable(const std::vector<PortEntry>& entries, const std::vector<std::string>& answers);
// One JSON object a line: port, device, description, serialNumber, answers.
std::string probeJson(const std::vector<PortEntry>& entries, const std::vector<std::string>& answers);

}  // namespace rx::batch
