#pragma once
// After a lost line, a device back on the same path with no adapter serial number to
// tell may be another module that took the path. It is taken as the module lost only
// if it still holds what the run read of it and does not write.

#include <optional>
#include <vector>

#include "config/configuration.h"
#include "config/difference.h"
#include "config/field_id.h"

namespace rx::batch {

// The fields known in read that the run leaves as they are: a group a write's file
// changes goes whole, so all of its fields are left out, and so is a number it changes.
// writes is the file a write sends, or nothing.
std::vector<config::FieldId> untouchedFields(const config::Configuration& read, const config::Configuration* writes);

// The first of fields whose value in now is not the one in read.
std::optional<config::FieldDifference> firstChange(const config::Configuration& read, const config::Configuration& now,
                                                   const std::vector<config::FieldId>& fields);

}  // namespace rx::batch
