#pragma once
// An answer read from the module, shown in the table. Each field it carries is set
// through its control, so the field's own rules run as after an edit, and becomes known;
// no answer ever changes a mark. A value its field cannot hold goes in as the module
// sent it, so the field's rule empties it with its message, and the field stays unknown.

#include "link/receiver.h"

namespace rx::channels {

class ChannelTable;

void showAnswer(ChannelTable& table, const link::Frame& frame);

}  // namespace rx::channels
