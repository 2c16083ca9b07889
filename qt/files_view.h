#pragma once
// The configuration file buttons beside "查  询" and "设  置", and the file dialogs they
// open, starting in the folder last used.

class QGroupBox;

namespace rx::files {
class ConfigurationFiles;
}

namespace rx::qt {

class ToolSettings;

void addFileButtons(files::ConfigurationFiles& commands, QGroupBox* channelFrame, ToolSettings& settings);

}  // namespace rx::qt
