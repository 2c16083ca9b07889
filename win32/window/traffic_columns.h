#pragma once
// The traffic log window's columns, as qt/traffic_model.h has them: each frame's texts in
// the operator's language, and a frame as one tab-separated line of them, which is what
// copying and saving rows give.

#include <string>

#include "traffic/frame_record.h"

namespace rx::win32 {

enum TrafficColumn { TimeColumn, GapColumn, DirectionColumn, BytesColumn, MeaningColumn, NoteColumn, ColumnCount };

std::wstring trafficHeading(int column);
std::wstring trafficText(const traffic::FrameRecord& frame, int column);
std::wstring trafficLine(const traffic::FrameRecord& frame);

}  // namespace rx::win32
