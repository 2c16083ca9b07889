#include "qt/stale_lock.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace rx::qt {
namespace fs = std::filesystem;
namespace {

// "/dev/pts/3" is guarded by "LCK..pts_3", as Qt Serial Port names it.
fs::path lockFileOf(const std::string& device, const fs::path& lockDirectory) {
  std::string name = device.starts_with("/dev/") ? device.substr(5) : device;
  std::replace(name.begin(), name.end(), '/', '_');
  return lockDirectory / ("LCK.." + name);
}

// Whether the process has the device open; true when that cannot be told.
bool holdsDevice(const fs::path& processes, long pid, const fs::path& device) {
  const fs::path descriptors = processes / std::to_string(pid) / "fd";
  std::error_code ec;
  fs::directory_iterator it(descriptors, ec);
  if (ec) return ec != std::errc::no_such_file_or_directory;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return true;
    std::error_code unreadable;
    if (fs::read_symlink(it->path(), unreadable) == device) return true;
  }
  return false;
}

}  // namespace

bool removeStaleLock(const std::string& device, const fs::path& lockDirectory, const fs::path& processes) {
  const fs::path lock = lockFileOf(device, lockDirectory);
  long pid = 0;
  if (!(std::ifstream(lock) >> pid) || pid <= 0) return false;
  std::error_code ec;
  const fs::path opened = fs::canonical(device, ec);
  if (ec || holdsDevice(processes, pid, opened)) return false;
  return fs::remove(lock, ec);
}

}  // namespace rx::qt
