#pragma once
// The tool's windows on screen, as qt/tool_view.h composes them: the port window, the
// main window with the frames of every subsystem on its pages, the progress dialog, and
// the traffic log.

#include <windows.h>

#include "win32/window/main_window_view.h"
#include "win32/window/port_window_view.h"
#include "win32/window/traffic_log_view.h"
#include "win32/window/wait_view.h"

namespace rx {
struct Tool;
}

namespace rx::win32 {

class ToolSettings;

class ToolView {
 public:
  ToolView(Tool& tool, HFONT font, HFONT headingFont, ToolSettings& settings);

  MainWindowView& main() { return main_; }
  TrafficLogView& traffic() { return traffic_; }

 private:
  MainWindowView main_;
  WaitView wait_;
  PortWindowView portWindow_;
  TrafficLogView traffic_;
};

}  // namespace rx::win32
