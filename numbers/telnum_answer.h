#pragma once
// The TelNum answer: one of the five numbers, read back from the module.

#include "link/receiver.h"
#include "numbers/number_fields.h"

namespace rx::numbers {

// Byte 10 names the number ("1" to "5"), byte 11 holds its first digit as a value and
// bytes 12 to 16 the other ten digits in packed BCD, the earlier digit in the high
// nibble. The number goes into its field; the field's change mark stays as it was.
// An answer that is not a whole number is refused and its field keeps what it held:
// another code, a frame that ends before byte 16 (the rest would be an earlier
// frame's leftovers), or a digit above 9 anywhere.
void UartRec_TelNum(const link::Frame& frame, const NumberFields& fields);

}  // namespace rx::numbers
