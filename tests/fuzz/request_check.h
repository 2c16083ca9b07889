#pragma once
// Whether a request the tool wrote is well formed: the length its command and op byte
// call for, and payload characters of the kind the module reads.

#include <cstdint>
#include <vector>

namespace rx::fuzz {

bool wellFormedRequest(const std::vector<std::uint8_t>& frame);

}  // namespace rx::fuzz
