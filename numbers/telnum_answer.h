#pragma once
// The TelNum answer: one of the five numbers, read back from the module.

#include "link/receiver.h"
#include "numbers/number_fields.h"

namespace rx::numbers {

// The number (as config::replyNumber reads it) goes into its field and becomes known;
// the field's change mark stays as it was. An answer that is not a whole number is
// refused and its field keeps what it held.
void showNumberReply(const link::Frame& frame, const NumberFields& fields, NumberMarks& marks);

}  // namespace rx::numbers
