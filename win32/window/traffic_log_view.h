#pragma once
// The traffic log on screen, as qt/traffic_log_view.h has it: every frame of the link
// recorded, the window that shows them, and its button "通信记录" above "设置串口" with
// Ctrl+L.

#include <windows.h>

#include "platform/window.h"
#include "traffic/recorder.h"
#include "traffic/traffic_log.h"
#include "win32/window/traffic_window_view.h"

namespace rx::link {
class Link;
}

namespace rx::win32 {

class MainWindowView;
class ToolSettings;

class TrafficLogView {
 public:
  TrafficLogView(link::Link& link, MainWindowView& main, HFONT font, ToolSettings& settings);
  traffic::Recorder& recorder() { return recorder_; }

 private:
  traffic::Recorder recorder_;
  traffic::TrafficLog log_;
  Window window_;
  TrafficWindowView view_;
};

}  // namespace rx::win32
