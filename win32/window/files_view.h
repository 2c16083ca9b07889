#pragma once
// The configuration file buttons beside "查  询" and "设  置", and the system's file
// dialogs they open, starting in the folder last used.

#include "win32/window/layout.h"
#include "win32/window/surface.h"

namespace rx::files {
class ConfigurationFiles;
}

namespace rx::win32 {

class ToolSettings;

// Adds the buttons to the line of the channel frame's commands.
void addFileButtons(files::ConfigurationFiles& commands, Box& line, Surface& surface, ToolSettings& settings);

}  // namespace rx::win32
