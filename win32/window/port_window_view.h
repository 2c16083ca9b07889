#pragma once
// The port-selection window: the port list, find, connect and exit.

#include "win32/window/window_view.h"

namespace rx::app {
class PortWindow;
}

namespace rx::win32 {

class PortWindowView : public WindowView {
 public:
  PortWindowView(app::PortWindow& portWindow, HFONT font);

 private:
  ScopedConnection tips_;
};

}  // namespace rx::win32
