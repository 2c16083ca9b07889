#pragma once
// The frames of the maintenance commands and the alarm numbers, one function a frame, as
// qt/maintenance_view.h and qt/numbers_view.h build them.

#include "win32/window/layout.h"
#include "win32/window/surface.h"

namespace rx::maintenance {
class AnalogInputs;
class FactoryReset;
class LiveReadings;
class Password;
class Relays;
class Version;
}  // namespace rx::maintenance

namespace rx::channels {
class ChannelTable;
}

namespace rx::numbers {
class Numbers;
}

namespace rx::win32 {

class ToolSettings;

NodePtr makeFactoryResetFrame(maintenance::FactoryReset& reset, Surface& surface);
NodePtr makePasswordFrame(maintenance::Password& password, Surface& surface);
NodePtr makeVersionFrame(maintenance::Version& version, Surface& surface);
NodePtr makeRelayFrame(maintenance::Relays& relays, Surface& surface);
NodePtr makeAnalogFrame(maintenance::AnalogInputs& inputs, Surface& surface);
// The live reading's commands, its save dialog and its chart below them.
NodePtr makeLiveReadingsFrame(maintenance::LiveReadings& live, channels::ChannelTable& table, Surface& surface,
                              ToolSettings& settings);
NodePtr makeNumbersFrame(numbers::Numbers& numbers, Surface& surface);

}  // namespace rx::win32
