#include "batch/report_output.h"

#include <algorithm>
#include <cstdio>

#include "config/file_format.h"

namespace rx::batch {
namespace {

constexpr int BarWidth = 20;

std::string seconds(std::chrono::milliseconds duration) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(duration.count()) / 1000.0);
  return text;
}

std::string padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

std::string detail(const PortReport& report) {
  if (!report.error.empty()) return report.error;
  return report.reading;
}

}  // namespace

std::string progressLine(const std::string& port, const std::string& step, int percent) {
  const int filled = std::clamp(percent, 0, 100) * BarWidth / 100;
  char share[8];
  std::snprintf(share, sizeof share, "%3d%%", std::clamp(percent, 0, 100));
  return padded(port, 14) + padded(step, 20) + share + " [" + std::string(filled, '#') +
         std::string(BarWidth - filled, ' ') + "]";
}

std::string outcomeLines(const PortReport& report) {
  std::string lines = report.port + ": " + outcomeName(report.outcome);
  if (!report.reading.empty()) lines += ": " + report.reading;
  lines += "\n";
  for (const config::FieldDifference& d : report.differences)
    lines += "  " + utf8(d.name) + ": file " + utf8(d.inA) + ", module " + utf8(d.inB) + "\n";
  if (!report.error.empty()) lines += "  " + report.error + "\n";
  for (const std::string& note : report.notes) lines += "  " + note + "\n";
  if (report.outcome == Outcome::Stopped && report.partWritten()) lines += "  left part-written\n";
  return lines;
}

std::string summaryTable(const std::vector<PortReport>& reports) {
  std::size_t portWidth = 6;
  for (const PortReport& report : reports) portWidth = std::max(portWidth, report.port.size() + 2);
  std::string table = padded("PORT", portWidth) + padded("RESULT", 9) + padded("TIME", 9) + "DETAIL\n";
  for (const PortReport& report : reports) {
    std::string note = detail(report);
    if (report.outcome == Outcome::Stopped && report.partWritten()) note += " (left part-written)";
    table += padded(report.port, portWidth) + padded(outcomeName(report.outcome), 9) +
             padded(seconds(report.duration), 9) + note + "\n";
  }
  return table;
}

nlohmann::json reportJson(const PortReport& report, const config::Configuration& file,
                          const config::Configuration& module) {
  using nlohmann::json;
  json differences = json::array();
  std::vector<std::string> keys;
  for (const config::FieldDifference& d : report.differences) {
    // A channel's number boxes are one list in the file: named once.
    std::string key = config::fieldKey(d.id);
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    differences.push_back(
        {{"field", key}, {"file", config::fieldValue(file, d.id)}, {"module", config::fieldValue(module, d.id)}});
    keys.push_back(std::move(key));
  }
  const auto orNull = [](const std::string& text) { return text.empty() ? json() : json(text); };
  return json{{"port", report.port},
              {"result", outcomeName(report.outcome)},
              {"duration", static_cast<double>(report.duration.count()) / 1000.0},
              {"differences", differences},
              {"error", orNull(report.error)},
              {"reading", orNull(report.reading)},
              {"writesSent", report.writesSent},
              {"writesPlanned", report.writesPlanned},
              {"partWritten", report.partWritten()}};
}

}  // namespace rx::batch
