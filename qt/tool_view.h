#pragma once
// The tool's windows on screen: the port window, the main window with the frames of
// every subsystem on its pages, the progress dialog, and the traffic log.

#include "qt/main_window_view.h"
#include "qt/port_window_view.h"
#include "qt/traffic_log_view.h"
#include "qt/wait_view.h"

class QGroupBox;

namespace rx {
struct Tool;
}

namespace rx::qt {

class ToolView {
 public:
  explicit ToolView(Tool& tool);

  PortWindowView& portWindow() { return portWindow_; }
  MainWindowView& main() { return main_; }
  WaitView& wait() { return wait_; }
  TrafficLogView& traffic() { return traffic_; }
  // The frame of the alarm channel table on page 1.
  QGroupBox* channelFrame() const { return channelFrame_; }

 private:
  MainWindowView main_;
  WaitView wait_;
  PortWindowView portWindow_;
  TrafficLogView traffic_;
  QGroupBox* channelFrame_ = nullptr;
};

}  // namespace rx::qt
