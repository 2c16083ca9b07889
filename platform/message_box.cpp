/*
 * Resolves the optional title, then returns whatever result boxes gives.
 */
#include "platform/message_box.h"

namespace rx {

int msgBox(MessageBox& boxes, const Text& prompt, int flags, const std::optional<Text>& title) {
  return boxes.show(prompt, flags, title.value_or(AppTitle));
}

}  // namespace rx
