#pragma once
// The progress dialog: the animated caption, the bar and the note of resent reads. The
// operator cannot close it.

#include "win32/window/window_view.h"

namespace rx::app {
class Wait;
}

namespace rx::win32 {

class WaitView : public WindowView {
 public:
  WaitView(app::Wait& wait, HFONT font);
};

}  // namespace rx::win32
