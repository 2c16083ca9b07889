#pragma once
// Message boxes on QMessageBox, above the active window. A long list (a comparison's
// differences, what a lost line left unwritten) scrolls inside the box, which stays
// within the screen, and a button beside it copies the whole text.

#include "platform/message_box.h"

namespace rx::qt {

// More lines than this scroll.
inline constexpr int ScrolledLines = 20;

class QtMessageBox : public MessageBox {
 public:
  int show(const Text& prompt, int flags, const Text& title) override;
};

}  // namespace rx::qt
