#pragma once

#include "platform/controls.h"
#include "platform/message_box.h"

namespace rx::channels {

// After every change of a message field (messageFields): a text of more than eight
// code units, or one holding a control character or a line or paragraph separator, is
// emptied as a whole, never cut.
void MessageRule(TextBox& field, MessageBox& boxes);

}  // namespace rx::channels
