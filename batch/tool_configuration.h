#pragma once
// What a command's file leaves out, against what the tool reads from the module.

#include "config/configuration.h"

namespace rx::batch {

// Whether every field of the channel table is known. A set writes a field with the
// others of its request, so a file that leaves one out is written over what the module
// holds, read first.
bool coversChannelTable(const config::Configuration& configuration);

// The configuration with only the fields that are known in pattern.
config::Configuration knownIn(const config::Configuration& pattern, config::Configuration configuration);

}  // namespace rx::batch
