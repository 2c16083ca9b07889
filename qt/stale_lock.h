#pragma once
// Qt Serial Port guards a device with a lock file (LCK..name in the system's lock
// directory) that names the holder by process id and program name. A holder that died
// leaves it behind; when its process id has since gone to another process of the same
// name (ids wrap quickly on a busy machine), Qt takes the lock as held for 30 s and
// the port as in use. A lock is only real while the process it names has the device
// open, which this checks.

#include <filesystem>
#include <string>

namespace rx::qt {

// Removes the device's lock file when the process it names does not have the device
// open; true when it did. A holder whose open files cannot be read is left alone.
bool removeStaleLock(const std::string& device,
                     const std::filesystem::path& lockDirectory = "/var/lock",
                     const std::filesystem::path& processes = "/proc");

}  // namespace rx::qt
