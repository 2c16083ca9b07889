#pragma once
// The table's fields grouped by the write request that carries them. A group goes out
// when any one of its fields is marked changed, and its request then carries all of
// them, so the send clears the marks of the whole group.

#include "config/write_groups.h"

namespace rx::channels {

using config::makeAlarmGroup;
using config::makeStepGroups;
using config::WriteGroup;
using config::WriteRequest;

}  // namespace rx::channels
