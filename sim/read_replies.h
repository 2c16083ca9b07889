#pragma once
// The module's answers to read requests.

#include <cstdint>
#include <optional>
#include <span>

#include "sim/bytes.h"
#include "sim/module_state.h"

namespace rx::sim {

// The reply to a read request, or nothing when the frame is not a well-formed
// read request. The frame must have passed hasEnvelope().
std::optional<Bytes> readReply(const ModuleState& state, std::span<const std::uint8_t> frame);

}  // namespace rx::sim
