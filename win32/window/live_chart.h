#pragma once
// The chart of the live analog readings, drawn with GDI as qt/live_chart.h draws it with
// Qt Charts: each input's line over the chosen span, its channel's high and low
// thresholds from the table as dashed and dotted lines of its colour, a legend naming the
// inputs. It is drawn off screen first, so a new reading does not flicker.

#include <windows.h>

#include <cstddef>
#include <vector>

#include "win32/window/surface.h"

namespace rx::channels {
class ChannelTable;
}
namespace rx::maintenance {
class LiveReadings;
}

namespace rx::win32 {

// The chart's window, sized by the caller; its text names it for screen readers.
HWND makeLiveChart(maintenance::LiveReadings& live, channels::ChannelTable& table, Surface& surface);

// What a chart holds of one input, for the test hook: its points, the newest in volts and
// where in the window that one is drawn.
struct ChartLine {
  std::size_t points = 0;
  double lastVolts = 0;
  POINT lastPixel{};
};
// AI1..AI4 of a chart's window; none for any other window.
std::vector<ChartLine> chartLines(HWND window);

}  // namespace rx::win32
