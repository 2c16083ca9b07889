/*
 * Prints the port entries in two forms, tab-separated text and JSON, one line to an entry and in
 * the order given. Neither has a header, so an empty list gives an empty string.
 */
#include "batch/port_listing.h"

#include <nlohmann/json.hpp>

namespace rx::batch {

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

}  // namespace rx::batch
