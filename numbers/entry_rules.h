#pragma once
// The typing rules of a number field.

#include <functional>

#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace rx::numbers {

// Only digits and Backspace get in; any other key is refused with nonDigitMessage.
// Every key, taken or refused, marks the field changed, so the next set sends it.
// A text longer than 11 characters, typed or written by anyone, is emptied with a box;
// the change mark is left as it is.
// mark sets the field's change mark.
void applyEntryRules(TextBox& field, MessageBox& boxes, Text nonDigitMessage, std::function<void()> mark);

}  // namespace rx::numbers
