#pragma once
// The executable's flags, turned into simulator options.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sim/sim_options.h"

namespace rx::sim {

extern const char* const Usage;

// The options, or nothing when help was asked for. Throws std::invalid_argument
// on an unknown flag or a bad value, and std::runtime_error on a bad --state-in file.
std::optional<SimOptions> parseCommandLine(std::span<const std::string_view> args);

}  // namespace rx::sim
