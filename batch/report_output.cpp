#include "batch/report_output.h"

#include <algorithm>
#include <cstdio>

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

nlohmann::json reportJson(const PortReport& report) {
  nlohmann::json differences = nlohmann::json::array();
  for (const config::FieldDifference& d : report.differences)
    differences.push_back({{"field", utf8(d.name)}, {"file", utf8(d.inA)}, {"module", utf8(d.inB)}});
  nlohmann::json object{{"port", report.port},
                        {"result", outcomeName(report.outcome)},
                        {"duration", static_cast<double>(report.duration.count()) / 1000.0},
                        {"differences", differences},
                        {"error", report.error.empty() ? nlohmann::json() : nlohmann::json(report.error)}};
  if (!report.reading.empty()) object["reading"] = report.reading;
  if (!report.notes.empty()) object["notes"] = report.notes;
  if (report.writesPlanned > 0) {
    object["writesSent"] = report.writesSent;
    object["writesPlanned"] = report.writesPlanned;
    object["partWritten"] = report.partWritten();
  }
  return object;
}

}  // namespace rx::batch
