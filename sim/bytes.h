#pragma once
// The one byte-buffer type the simulator passes around.

#include <cstdint>
#include <vector>

namespace rx::sim {

using Bytes = std::vector<std::uint8_t>;

}  // namespace rx::sim
