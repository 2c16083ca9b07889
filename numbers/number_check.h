#pragma once
// The tests a changed number passes at its turn before it goes out: a mobile number
// starting 13, 15 or 18, of exactly 11 digits.

#include "platform/message_box.h"
#include "platform/text.h"

namespace rx::numbers {

// text is a number code followed by the number. A first digit other than 1, or a
// second digit other than 3, 5 or 8, is refused with its box; a non-digit there fails
// the same way. A number that ends before its second digit has no prefix to judge and
// goes on to the length test: anything but exactly 11 digits is refused with the "too
// few digits" box. Returns whether the number may go out.
bool acceptNumber(MessageBox& boxes, const Text& text);

}  // namespace rx::numbers
