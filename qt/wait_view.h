#pragma once
// The progress dialog: a caption and a bar, no close button, centred on its owner.

#include "qt/window_view.h"

namespace rx::app {
class Wait;
}

namespace rx::qt {

class WaitView : public WindowView {
 public:
  explicit WaitView(app::Wait& wait);
};

}  // namespace rx::qt
