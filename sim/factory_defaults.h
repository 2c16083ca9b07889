#pragma once
// The state a new module ships with and a factory reset restores.

#include "sim/module_state.h"

namespace rx::sim {

ModuleState factoryDefaults();

}  // namespace rx::sim
