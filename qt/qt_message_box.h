#pragma once
// Message boxes on QMessageBox, above the active window.

#include "platform/message_box.h"

namespace rx::qt {

class QtMessageBox : public MessageBox {
 public:
  int show(const Text& prompt, int flags, const Text& title) override;
};

}  // namespace rx::qt
