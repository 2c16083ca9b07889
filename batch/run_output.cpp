/*
 * Produces the closing output and the exit status. whenAllEnded() counts the runs down to tell the
 * caller when the reports are final; printEnd() then collects them and prints either the probe's
 * list or the readings followed by the outcomes.
 */
#include "batch/run_output.h"

#include <algorithm>

#include "batch/port_probe.h"
#include "batch/report_output.h"
#include "config/configuration_file.h"

namespace rx::batch {

int printOutcome(const std::vector<PortReport>& reports, const config::Configuration& file, std::FILE* out, bool json,
                 bool linesShown) {
  bool allSucceeded = true;
  for (const PortReport& report : reports) {
    // A failure clears the flag for good, but the loop goes on so that the later ports are printed
    // too.
    allSucceeded = allSucceeded && report.outcome == Outcome::Succeeded;
    // dump() without an indent keeps each report on one line, as JSON lines need.
    if (json)
      std::fprintf(out, "%s\n", reportJson(report, file, report.module).dump().c_str());
    else if (!linesShown)
      std::fputs(outcomeLines(report).c_str(), out);
  }
  if (!json) std::fputs(("\n" + summaryTable(reports)).c_str(), out);
  return allSucceeded ? 0 : 1;
}

void printReadings(const std::vector<PortReport>& reports, std::FILE* out) {
  // A port without a configuration leaves no document and no gap.
  for (const PortReport& report : reports)
    if (report.configuration) std::fputs(config::writeDocument({*report.configuration, std::nullopt}).c_str(), out);
}

std::vector<ScopedConnection> whenAllEnded(const std::vector<std::unique_ptr<PortRun>>& runs,
                                           std::function<void()> allEnded) {
  std::vector<ScopedConnection> connections;
  // The handlers share one count, which lives as long as any of them: three runs go 2, 1, 0 and
  // the last one calls. This relies on each run ending once, and with no runs at all nothing is
  // called.
  const auto running = std::make_shared<std::size_t>(runs.size());
  for (const auto& run : runs)
    connections.emplace_back(run->ended.connect([running, allEnded] {
      if (--*running == 0) allEnded();
    }));
  return connections;
}

int printEnd(const std::vector<std::unique_ptr<PortRun>>& runs, const std::vector<PortEntry>& ports,
             const Request& request, const EndShown& shown) {
  if (shown.probe) {
    std::vector<std::string> answers;
    for (const auto& run : runs) answers.push_back(probeAnswer(run->report()));
    std::fputs((shown.json ? probeJson(ports, answers) : probeTable(ports, answers)).c_str(), stdout);
    // A probe ends with 0 whatever the ports answered.
    return 0;
  }
  std::vector<PortReport> reports;
  for (const auto& run : runs) reports.push_back(run->report());
  if (request.command == Command::Read && shown.readToStdout) printReadings(reports, stdout);
  const int status = printOutcome(reports, request.file, shown.out, shown.json, shown.linesShown);
  // A stopped port makes printOutcome() return 1, which a watch turns into 0. A single failed port
  // keeps the 1.
  const bool watchStopped = request.watch && std::all_of(reports.begin(), reports.end(), [](const PortReport& r) {
                              return r.outcome != Outcome::Failed;
                            });
  return watchStopped ? 0 : status;
}

}  // namespace rx::batch
