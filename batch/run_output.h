#pragma once
// What the command-line tool prints once every port has ended.

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "batch/port_report.h"
#include "batch/port_run.h"
#include "config/configuration.h"
#include "platform/port_catalogue.h"

namespace rx::batch {

// Each port's outcome (as JSON lines, or as text unless the lines were shown as the
// ports ended), then the summary table unless JSON; 0 when every port succeeded, else 1.
int printOutcome(const std::vector<PortReport>& reports, const config::Configuration& file, std::FILE* out, bool json,
                 bool linesShown);
// The configurations read, one document a port in the order the ports were named.
void printReadings(const std::vector<PortReport>& reports, std::FILE* out);

// Calls allEnded when the last of the runs has ended.
std::vector<ScopedConnection> whenAllEnded(const std::vector<std::unique_ptr<PortRun>>& runs,
                                           std::function<void()> allEnded);

// How the end of a run is shown.
struct EndShown {
  std::FILE* out;     // the outcomes (a probe's list goes to the standard output)
  bool json;
  bool probe;         // the runs were ports --probe on the ports listed
  bool readToStdout;  // a read without -o: its configurations to the standard output
  bool linesShown;    // each port's outcome was shown as it ended
};

// What the runs came to: the probe's list, or the configurations read and each port's
// outcome; the exit status. Ctrl+C is how a watch ends: one in which no port failed
// ends with 0.
int printEnd(const std::vector<std::unique_ptr<PortRun>>& runs, const std::vector<PortEntry>& ports,
             const Request& request, const EndShown& shown);

}  // namespace rx::batch
