#pragma once
// The port-selection window: the port list, connect and exit.

#include "qt/window_view.h"

namespace rx::app {
class PortWindow;
}

namespace rx::qt {

class PortWindowView : public WindowView {
 public:
  explicit PortWindowView(app::PortWindow& portWindow);
};

}  // namespace rx::qt
