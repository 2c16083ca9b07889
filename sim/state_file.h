#pragma once
// The module state as key=value lines, so other programs can watch what the
// tool wrote and start the simulator from a chosen state. Format: README.md.

#include <filesystem>
#include <string>
#include <string_view>

#include "sim/module_state.h"

namespace rx::sim {

std::string formatState(const ModuleState& state);

// Keys left out keep their factory values. Throws std::runtime_error naming
// the line on an unknown key or a malformed value.
ModuleState parseState(std::string_view text);

// Readers never see a half-written file: write aside, then rename.
void writeStateFile(const std::filesystem::path& path, const ModuleState& state);
ModuleState readStateFile(const std::filesystem::path& path);

}  // namespace rx::sim
