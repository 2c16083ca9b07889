#include "batch/run_output.h"

#include "batch/report_output.h"
#include "config/configuration_file.h"

namespace rx::batch {

int printOutcome(const std::vector<PortReport>& reports, const config::Configuration& file, std::FILE* out, bool json,
                 bool linesShown) {
  bool allSucceeded = true;
  for (const PortReport& report : reports) {
    allSucceeded = allSucceeded && report.outcome == Outcome::Succeeded;
    if (json)
      std::fprintf(out, "%s\n", reportJson(report, file, report.module).dump().c_str());
    else if (!linesShown)
      std::fputs(outcomeLines(report).c_str(), out);
  }
  if (!json) std::fputs(("\n" + summaryTable(reports)).c_str(), out);
  return allSucceeded ? 0 : 1;
}

void printReadings(const std::vector<PortReport>& reports, std::FILE* out) {
  for (const PortReport& report : reports)
    if (report.configuration) std::fputs(config::writeDocument({*report.configuration, std::nullopt}).c_str(), out);
}

}  // namespace rx::batch
