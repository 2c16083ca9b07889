#pragma once
// A module state far from the factory one in every field, for tests that
// must tell a value from its default.

#include "sim/module_state.h"

namespace rx::sim::test {

ModuleState sampleState();

}  // namespace rx::sim::test
