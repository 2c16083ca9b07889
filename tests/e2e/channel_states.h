#pragma once
// Module states for the channel table scenarios: every kind of value the table shows,
// and each field's value one whose volts survive the trip through the screen.

#include "sim/module_state.h"

namespace rx::e2e {

// Chinese, ASCII, empty and eight-character messages; every relay; mixed numbers,
// enables and levels; thresholds over the whole range.
sim::ModuleState variedChannels();
// The same with every message eight characters long, so that every AlarmMsg answer
// reaches the last position the tool reads.
sim::ModuleState fullMessages();

}  // namespace rx::e2e
