#pragma once
// The fields a set-all would write although nobody chose their value: fields not known to
// be in the module, and fields left empty, whatever emptied them. The question names each
// with what it would become before anything is written.

#include <vector>

#include "platform/text.h"

namespace rx::channels {

class ChannelTable;

// Every such field of a marked group, as "AI2高 报警电平 (0.0 V)", in the order the groups
// go out.
std::vector<Text> unknownFieldsToWrite(ChannelTable& table);
// True when there is nothing to ask, or the operator answers Yes.
bool confirmDefaults(ChannelTable& table);

}  // namespace rx::channels
