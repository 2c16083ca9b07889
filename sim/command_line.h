#pragma once
// The executable's flags, turned into simulator options.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "sim/sim_options.h"

namespace rx::sim {

extern const char* const Usage;

// What a flag asks for instead of a run.
enum class Inquiry { Help, Version };

// The options, or what was asked for instead. A flag's value follows it as the next
// argument or after '=' ("--port 2", "--port=2"). Throws std::invalid_argument on an
// unknown flag or a bad value, and std::runtime_error on a bad --state-in file.
std::variant<SimOptions, Inquiry> parseCommandLine(std::span<const std::string_view> args);

}  // namespace rx::sim
