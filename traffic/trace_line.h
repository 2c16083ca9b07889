#pragma once
// One frame as a line of text, the same columns the traffic log window shows, for trace
// files (the window's rows, copied or saved, are these columns as it shows them). Columns
// are separated by tabs.

#include <chrono>

#include "platform/text.h"
#include "traffic/frame_record.h"

namespace rx::traffic {

// Local time with milliseconds: "14:41:02.123".
Text wallClockText(std::chrono::system_clock::time_point time);
// "+105": milliseconds since the frame before.
Text gapText(std::chrono::milliseconds sincePrevious);
Text directionText(Direction direction);
// "1F 2F 3F 4F 5F 6F 7F 8F 03 03".
Text hexText(std::span<const std::uint8_t> bytes);

// time, gap, direction, bytes, meaning, note.
Text traceLine(const FrameRecord& record);

}  // namespace rx::traffic
