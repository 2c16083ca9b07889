#pragma once
// What the simulated module holds for the measured reads: its factory settings with no
// alarm messages, or with the longest message, eight characters, on every channel; and
// the messages the measured set-all writes instead.

#include <cstddef>
#include <string>

#include "sim/module_state.h"

namespace rx::bench {

sim::ModuleState withEmptyMessages();
sim::ModuleState withEightCharacterMessages();
std::u16string messageToWrite(std::size_t channel);

}  // namespace rx::bench
