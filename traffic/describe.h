#pragma once
// A frame in words: its command's name and what it carries, and for a received frame
// what the receiver made of it.

#include "platform/text.h"
#include "traffic/frame_record.h"

namespace rx::traffic {

// "AlarmMsg 通道5: 高中", "TelNum 号码2: 13500000000", "Alarm 查询".
Text describeFrame(const FrameRecord& record);

// Why it was dropped, and whether it held more than one answer or more than 101 bytes;
// empty for a frame taken as it should be.
Text frameNote(const FrameRecord& record);

// True for a received frame that the envelope check dropped.
inline bool dropped(const FrameRecord& record) {
  return record.direction == Direction::Received && record.verdict != link::Verdict::Accepted;
}

}  // namespace rx::traffic
