#pragma once
// The one clock every timing in the simulator is taken on.

#include <chrono>

namespace rx::sim {

using Clock = std::chrono::steady_clock;

}  // namespace rx::sim
