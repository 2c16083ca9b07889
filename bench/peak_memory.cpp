/*
 * Scans the kernel's status text word by word for the VmHWM line and turns its kibibytes into
 * mebibytes.
 */
#include "bench/peak_memory.h"

#include <fstream>
#include <string>

namespace rx::bench {

std::optional<double> peakResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kib = 0;
      if (status >> kib) return kib / 1024;
      return std::nullopt;
    }
    // Drops the rest of the line, so the next word read is a key again.
    status.ignore(4096, '\n');
  }
  return std::nullopt;
}

}  // namespace rx::bench
