#pragma once
// The frame of the alarm channel table on page 1.

#include <functional>

#include "win32/window/layout.h"
#include "win32/window/surface.h"

namespace rx::channels {
class ChannelTable;
}

namespace rx::win32 {

// addCommands puts more commands into the line of 查  询 and 设  置, before them.
NodePtr makeChannelFrame(channels::ChannelTable& table, Surface& surface,
                         const std::function<void(Box&)>& addCommands);

}  // namespace rx::win32
