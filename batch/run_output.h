#pragma once
// What the command-line tool prints once every port has ended.

#include <cstdio>
#include <vector>

#include "batch/port_report.h"
#include "config/configuration.h"

namespace rx::batch {

// Each port's outcome (as JSON lines, or as text unless the lines were shown as the
// ports ended), then the summary table unless JSON; 0 when every port succeeded, else 1.
int printOutcome(const std::vector<PortReport>& reports, const config::Configuration& file, std::FILE* out, bool json,
                 bool linesShown);
// The configurations read, one document a port in the order the ports were named.
void printReadings(const std::vector<PortReport>& reports, std::FILE* out);

}  // namespace rx::batch
