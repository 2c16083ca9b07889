#pragma once
// The traffic log on screen: every frame of the link recorded, the window that shows
// them, its button "通信记录" beside "设置串口" with Ctrl+L, and the frames told to the
// rx.link logging category when it is turned on.

#include "platform/event.h"
#include "qt/traffic_window.h"
#include "traffic/recorder.h"
#include "traffic/traffic_log.h"

namespace rx::link {
class Link;
}

namespace rx::qt {

class MainWindowView;

class TrafficLogView {
 public:
  TrafficLogView(link::Link& link, MainWindowView& main);

  traffic::Recorder& recorder() { return recorder_; }
  TrafficWindow& window() { return window_; }

 private:
  traffic::Recorder recorder_;
  traffic::TrafficLog log_;
  TrafficWindow window_;
  ScopedConnection linkLog_;
};

}  // namespace rx::qt
