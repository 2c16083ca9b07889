#pragma once
// The frame of the alarm channel table on page 1.

#include "win32/window/layout.h"
#include "win32/window/surface.h"

namespace rx::channels {
class ChannelTable;
}

namespace rx::win32 {

NodePtr makeChannelFrame(channels::ChannelTable& table, Surface& surface);

}  // namespace rx::win32
