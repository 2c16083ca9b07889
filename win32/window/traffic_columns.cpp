/*
 * Gives the traffic log its headings, cells and whole lines from a frame record. Cells and
 * headings are chosen by the same column number, so the enum, the heading table and the switch
 * have to change together.
 */
#include "win32/window/traffic_columns.h"

#include "traffic/describe.h"
#include "traffic/trace_line.h"
#include "traffic/traffic_texts.h"
#include "win32/window/language.h"

namespace rx::win32 {

std::wstring trafficHeading(int column) {
  // In the order of TrafficColumn. A column added to the enum without a heading here would leave a
  // null pointer at the end.
  static const char16_t* const Headings[ColumnCount] = {traffic::TimeHeading,      traffic::GapHeading,
                                                        traffic::DirectionHeading, traffic::BytesHeading,
                                                        traffic::MeaningHeading,   traffic::NoteHeading};
  return column >= 0 && column < ColumnCount ? shown(Headings[column]) : std::wstring();
}

std::wstring trafficText(const traffic::FrameRecord& frame, int column) {
  switch (column) {
    case TimeColumn:
      return wide(traffic::wallClockText(frame.wallTime));
    case GapColumn:
      return wide(traffic::gapText(frame.sincePrevious));
    case DirectionColumn:
      return shown(traffic::directionText(frame.direction));
    case BytesColumn:
      return wide(traffic::hexText(frame.frame()));
    case MeaningColumn:
      return shown(traffic::describeFrame(frame));
    case NoteColumn:
      return shown(traffic::frameNote(frame));
    default:
      return {};
  }
}

std::wstring trafficLine(const traffic::FrameRecord& frame) {
  std::wstring line = trafficText(frame, 0);
  // The first column is taken before the loop so that tabs stand only between texts: six columns,
  // five tabs.
  for (int column = 1; column < ColumnCount; ++column) line += L'\t' + trafficText(frame, column);
  return line;
}

}  // namespace rx::win32
