#pragma once
// The process's peak resident set (VmHWM) so far.

#include <optional>

namespace rx::bench {

// Mebibytes; none where the system does not tell.
std::optional<double> peakResidentMiB();

}  // namespace rx::bench
