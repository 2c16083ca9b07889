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

class TrafficLogView {
 public:
  TrafficLogView(link::Link& link, MainWindowView& main, HFONT font);

  // Ctrl+L pressed in the main window, whichever control has the focus, opens the
  // window: true when the message was that key, which then goes no further.
  bool takeShortcut(const MSG& message);

 private:
  traffic::Recorder recorder_;
  traffic::TrafficLog log_;
  Window window_;
  TrafficWindowView view_;
  HWND main_;
};

}  // namespace rx::win32
