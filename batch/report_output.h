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
// {"port", "result", "duration", "differences": [{"field", "file", "module"}], "error",
// "reading", "writesSent", "writesPlanned", "partWritten", "writesConfirmed",
// "writesArrivalUnknown", "writesNotSent"}: the same keys for every port, null where a
// port has nothing to say, the lists of writes empty. A difference's field is its key in
// the configuration file, its values the file's JSON values taken from file and module.
// A write is {"group", "fields": [file keys]}; one whose arrival is not known says
// whether it was "sent" whole or cut short.
nlohmann::json reportJson(const PortReport& report, const config::Configuration& file,
                          const config::Configuration& module);

}  // namespace rx::batch
