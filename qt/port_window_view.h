#pragma once
// The port-selection window: the port list, connect and exit.

#include "qt/window_view.h"

namespace rx::app {
class Form1;
}

namespace rx::qt {

class PortWindowView : public WindowView {
 public:
  explicit PortWindowView(app::Form1& form1);
};

}  // namespace rx::qt
