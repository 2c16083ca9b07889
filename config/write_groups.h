#pragma once
// The configuration's fields grouped by the write request that carries them, in the
// order they go out, with the pause each leaves on the line. A group goes out whole:
// its request carries all of its fields.

#include <optional>
#include <vector>

#include "config/configuration.h"
#include "config/field_id.h"
#include "config/write_frames.h"

namespace rx::config {

enum class WriteRequest { Alarm, AlarmMsg, MsgSend, MsgV, ChannelMask, WndCft };

struct WriteGroup {
  WriteRequest request;
  int channel;  // the channel of an AlarmMsg or MsgSend group; -1 for the others
  std::vector<FieldId> fields;
};

// Count and interval: they go first, before the steps.
WriteGroup makeAlarmGroup();
// The steps, in order: AlarmMsg 0..11, MsgSend 0..11, MsgV, ChannelMask, WndCft.
std::vector<WriteGroup> makeStepGroups();

// The wait after a group's request has gone out, before the next step.
int sendDelayMs(WriteRequest request);
// The wait a step that sends nothing takes.
inline constexpr int SkippedStepMs = 5;
// The wait before the first step of the first write since start.
inline constexpr int FirstStepMs = 500;

// The group's request built from the configuration; nothing when it cannot be built
// (an unknown window coefficient).
std::optional<FrameBytes> groupFrame(const Configuration& configuration, const WriteGroup& group);

// Whether a field is known in the configuration.
bool known(const Configuration& configuration, const FieldId& id);
// Whether the group holds a field that is known in wanted and differs in had.
bool groupDiffers(const Configuration& wanted, const Configuration& had, const WriteGroup& group);

}  // namespace rx::config
