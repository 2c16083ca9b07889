#include "qt/cli/port_lookup.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/text.h"

namespace rx::qt {
namespace {

bool sameDevice(const std::string& a, const std::string& b) {
  std::error_code failed;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, failed) && !failed;
}

}  // namespace

std::optional<PortEntry> findPort(const std::vector<PortEntry>& entries, const std::string& port) {
  for (const PortEntry& entry : entries)
    if (utf8(entry.name) == port) return entry;
  for (const PortEntry& entry : entries)
    if (sameDevice(entry.device, port)) return entry;
  return std::nullopt;
}

std::string portTable(const std::vector<PortEntry>& entries) {
  std::string table;
  for (const PortEntry& entry : entries) {
    std::string row = utf8(entry.name) + "\t" + entry.device + "\t" + entry.description + "\t" + entry.serialNumber;
    table += row + "\n";
  }
  return table;
}

std::string portJson(const std::vector<PortEntry>& entries) {
  std::string lines;
  for (const PortEntry& entry : entries)
    lines += nlohmann::json{{"port", utf8(entry.name)},
                            {"device", entry.device},
                            {"description", entry.description},
                            {"serialNumber", entry.serialNumber}}
                 .dump() +
             "\n";
  return lines;
}

}  // namespace rx::qt
