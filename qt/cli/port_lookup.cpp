/*
 * Finds the port a command-line word means, first by its exact name in the list and then by the
 * device behind the path, which stat identifies.
 */
#include "qt/cli/port_lookup.h"

#include <sys/stat.h>

#include <algorithm>

#include "app/port_list.h"
#include "platform/text.h"

namespace rx::qt {
namespace {

// An empty path and a failed stat both give nothing, so an entry without a device matches no path.
std::optional<struct stat> statusOf(const std::string& path) {
  struct stat status {};
  if (path.empty() || ::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// Two paths of one terminal device may be two files (a node of its own in another
// place): its device number tells it.
bool sameDevice(const struct stat& a, const std::string& b) {
  const std::optional<struct stat> other = statusOf(b);
  if (!other) return false;
  if (S_ISCHR(a.st_mode) && S_ISCHR(other->st_mode)) return a.st_rdev == other->st_rdev;
  // Other files are one only when file system and inode both agree. stat follows symbolic links,
  // so a link counts as its target.
  return a.st_dev == other->st_dev && a.st_ino == other->st_ino;
}

Text firstFreeName(const std::vector<PortEntry>& entries) {
  // Takes the lowest gap: with COM1 and COM3 listed, the result is COM2.
  for (int number = 1;; ++number) {
    const Text name = asciiText("COM" + std::to_string(number));
    if (std::none_of(entries.begin(), entries.end(), [&name](const PortEntry& e) { return e.name == name; }))
      return name;
  }
}

}  // namespace

std::optional<PortEntry> findPort(std::vector<PortEntry>& entries, const std::string& port) {
  for (const PortEntry& entry : entries)
    if (utf8(entry.name) == port) return entry;
  const std::optional<struct stat> device = statusOf(port);
  if (!device) return std::nullopt;
  for (const PortEntry& entry : entries)
    if (sameDevice(*device, entry.device)) return entry;
  if (!S_ISCHR(device->st_mode)) return std::nullopt;
  // The entry stays in the caller's list, so naming the same device again finds it instead of
  // using up a second name.
  entries.push_back({firstFreeName(entries), port});
  return entries.back();
}

bool samePort(const PortEntry& a, const PortEntry& b) {
  if (a.name == b.name) return true;
  const std::optional<struct stat> device = statusOf(a.device);
  return device && sameDevice(*device, b.device);
}

}  // namespace rx::qt
