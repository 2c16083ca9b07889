#pragma once
// A command's file holds only some fields; these set it against what the module holds.

#include "config/configuration.h"

namespace rx::batch {

// The configuration with only the fields that are known in pattern.
config::Configuration knownIn(const config::Configuration& pattern, config::Configuration configuration);

// base with every field that is known in top taken from top: what the module holds once
// the file is written over it.
config::Configuration overlaid(config::Configuration base, const config::Configuration& top);

}  // namespace rx::batch
