#pragma once
// The TelNum set request, with the length test every number passes on its way out.

#include "link/transmitter.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace rx::numbers {

// text is a number code followed by the number. Only a code and exactly 11 digits go
// out (22 bytes); anything else is refused with the "too few digits" box and nothing
// is sent. A non-digit counts as a missing digit, so no malformed number reaches the
// module. Returns whether the request went out.
bool sendNumberWrite(link::Transmitter& tx, MessageBox& boxes, const Text& text);

}  // namespace rx::numbers
