#pragma once
// What a batch prints: a progress line per port, the differences and errors of each
// port, the summary table, and the same as JSON for machines.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/port_report.h"

namespace rx::batch {

// "COM3  reading channels    45% [#########           ]"
std::string progressLine(const std::string& port, const std::string& step, int percent);
// One line a port and outcome, then each difference and the error indented under it.
std::string outcomeLines(const PortReport& report);
// PORT, RESULT, TIME and DETAIL, a row per port.
std::string summaryTable(const std::vector<PortReport>& reports);
// {"port", "result", "duration", "differences": [{"field", "file", "module"}], "error"}
// and, where the command found one, "reading" and "file".
nlohmann::json reportJson(const PortReport& report);

}  // namespace rx::batch
