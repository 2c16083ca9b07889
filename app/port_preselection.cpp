/*
 * Finds the wanted port by exact name or device and keeps "nothing wanted", index 0, apart from
 * "not listed", no index; with COM1 and COM3 listed, COM3 gives 1.
 */
#include "app/port_preselection.h"

#include <algorithm>

namespace rx::app {

std::optional<std::size_t> preselectedIndex(const std::vector<PortEntry>& entries, const std::string& wanted) {
  if (wanted.empty()) return 0;
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const PortEntry& entry) {
    return entry.name == fromUtf8(wanted) || entry.device == wanted;
  });
  if (found == entries.end()) return std::nullopt;
  return static_cast<std::size_t>(found - entries.begin());
}

}  // namespace rx::app
