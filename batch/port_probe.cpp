/*
 * Sums up each port's handshake in a word or a refusal, and prints these answers beside the port
 * list. Answers are paired with entries by index, so both lists must be in the same order; an
 * entry past the end of the answers gets an empty one.
 */
#include "batch/port_probe.h"

#include <nlohmann/json.hpp>

namespace rx::batch {

// The order decides when several things hold: a refusal to open is given in its own words even if
// the run was also stopped, and "malformed" is reached only when neither applies.
std::string probeAnswer(const PortReport& report) {
  if (report.outcome == Outcome::Succeeded) return "yes";
  if (!report.openRefusal.empty()) return report.openRefusal;
  if (report.outcome == Outcome::Stopped) return "stopped";
  if (report.answeredMalformed) return "malformed";
  return "no";
}

std::string probeTable(const std::vector<PortEntry>& entries, const std::vector<std::string>& answers) {
  std::string table = "PORT\tDEVICE\tADAPTER\tSERIAL\tANSWERS\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const PortEntry& entry = entries[i];
    table += utf8(entry.name) + "\t" + entry.device + "\t" + entry.description + "\t" + entry.serialNumber + "\t" +
             (i < answers.size() ? answers[i] : "") + "\n";
  }
  return table;
}

std::string probeJson(const std::vector<PortEntry>& entries, const std::vector<std::string>& answers) {
  std::string lines;
  for (std::size_t i = 0; i < entries.size(); ++i)
    lines += nlohmann::json{{"port", utf8(entries[i].name)},
                            {"device", entries[i].device},
                            {"description", entries[i].description},
                            {"serialNumber", entries[i].serialNumber},
                            {"answers", i < answers.size() ? answers[i] : ""}}
                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
             "\n";
  return lines;
}

}  // namespace rx::batch
