#pragma once
// The table's fields grouped by the write request that carries them. A group goes out
// when any one of its fields is marked changed, and its request then carries all of
// them, so the send clears the marks of the whole group.

#include <vector>

#include "config/field_id.h"

namespace rx::channels {

enum class WriteRequest { Alarm, AlarmMsg, MsgSend, MsgV, ChannelMask, WndCft };

struct WriteGroup {
  WriteRequest request;
  int channel;  // the channel of an AlarmMsg or MsgSend group; -1 for the others
  std::vector<config::FieldId> fields;
};

WriteGroup makeAlarmGroup();
// In the set-all's order: AlarmMsg 0..11, MsgSend 0..11, MsgV, ChannelMask, WndCft.
std::vector<WriteGroup> makeStepGroups();

}  // namespace rx::channels
