#pragma once
// The frame of the live analog readings on "调试功能": its commands above the chart.

class QGroupBox;
class QWidget;

namespace rx::channels {
class ChannelTable;
}
namespace rx::maintenance {
class LiveReadings;
}

namespace rx::qt {

// The chart draws the table's thresholds beside the readings.
QGroupBox* makeLiveReadingsFrame(maintenance::LiveReadings& live, channels::ChannelTable& table, QWidget* parent);

}  // namespace rx::qt
