#pragma once
// The module's side of the write requests: decode the tool's encoding and
// store what the read replies will report.

#include <cstdint>
#include <span>

#include "sim/module_state.h"

namespace rx::sim {

// Applies a well-formed write request (factory reset and relay switching
// included) and returns true; leaves the state untouched and returns false
// for anything else. The frame must have passed hasEnvelope().
bool applyWrite(ModuleState& state, std::span<const std::uint8_t> frame);

}  // namespace rx::sim
