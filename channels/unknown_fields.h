#pragma once
// The fields a set-all would write with their default because nobody knows their value,
// and the question that names them before anything is written.

#include <vector>

#include "platform/text.h"

namespace rx::channels {

class ChannelTable;

// Every unknown field of a marked group, as "AI2高 报警电平 (0.0 V)", in the order the
// groups go out.
std::vector<Text> unknownFieldsToWrite(ChannelTable& table);
// True when there is nothing to ask, or the operator answers Yes.
bool confirmDefaults(ChannelTable& table);

}  // namespace rx::channels
