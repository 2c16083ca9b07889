#pragma once
// When the simulated module had each request of the tool in full, read back from its
// traffic log: one line per frame, "<ms since start> rx <bytes>" for those it received,
// stamped when their last byte came in.

#include <filesystem>
#include <vector>

#include "bench/traffic.h"

namespace rx::bench {

// start is when the simulator began its log.
std::vector<Clock::time_point> requestsAtModule(const std::filesystem::path& log, Clock::time_point start);

}  // namespace rx::bench
