/*
 * Reads the log in one pass and adds each stamp to start, which puts the module's times on the
 * same clock as the tool's.
 */
#include "bench/module_log.h"

#include <fstream>
#include <sstream>
#include <string>

namespace rx::bench {

std::vector<Clock::time_point> requestsAtModule(const std::filesystem::path& log, Clock::time_point start) {
  std::vector<Clock::time_point> stamps;
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    double ms = 0;
    std::string direction;
    // Passes over lines of any other direction and lines that do not parse; "12.5 rx 8" gives
    // start plus 12.5 ms.
    if (fields >> ms >> direction && direction == "rx")
      stamps.push_back(start +
                       std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms)));
  }
  return stamps;
}

}  // namespace rx::bench
