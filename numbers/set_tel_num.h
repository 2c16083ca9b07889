#pragma once
// The prefix test a changed number passes before the length test: a mobile number
// starting 13, 15 or 18.

#include "link/transmitter.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace rx::numbers {

// text is a number code followed by the number. A first digit other than 1, or a
// second digit other than 3, 5 or 8, is refused with its box and nothing is sent; a
// non-digit there fails the same way. A number that ends before its second digit
// ("1" alone, or nothing) has no prefix to judge and goes on to the length test,
// which refuses it. A number that passes goes to sendNumberWrite. Returns whether the
// request went out.
bool checkAndSendNumber(link::Transmitter& tx, MessageBox& boxes, const Text& text);

}  // namespace rx::numbers
