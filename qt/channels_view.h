#pragma once
// The frame of the alarm channel table, drawn from its core controls; the tab's page 1
// takes it.

class QGroupBox;
class QWidget;

namespace rx::channels {
class ChannelTable;
}  // namespace rx::channels

namespace rx::qt {

QGroupBox* makeChannelFrame(channels::ChannelTable& table, QWidget* parent);

}  // namespace rx::qt
