#pragma once
// The one seam between the configuration value and the tool's controls: a
// configuration shown in the channel table and the number fields, marked for the next
// set, and the configuration the controls hold after a read.

#include "config/configuration.h"
#include "tool/tool.h"

namespace rx::batch {

// Known fields are shown and marked changed, so the set-all and the number set write
// exactly them; unknown fields stay as they are and unmarked.
void showConfiguration(Tool& tool, const config::Configuration& configuration);

// What the controls hold, each field after its rule; a field that holds no value is
// unknown.
config::Configuration shownConfiguration(Tool& tool);

// Whether every field of the channel table is known. A set writes a field with the
// others of its request, so a file that leaves one out is written over what the module
// holds, read first.
bool coversChannelTable(const config::Configuration& configuration);

// The configuration with only the fields that are known in pattern.
config::Configuration knownIn(const config::Configuration& pattern, config::Configuration configuration);

}  // namespace rx::batch
