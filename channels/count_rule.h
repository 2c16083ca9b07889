#pragma once

#include "platform/controls.h"
#include "platform/message_box.h"

namespace rx::channels {

// The alarm count travels as one hexadecimal digit: a larger count would reach the
// module as its low digit only, so the field holds 1..15.
inline constexpr unsigned CountHighest = 15;
inline constexpr unsigned IntervalHighest = 255;

// After every change of the count (alarmCount) or the interval (alarmInterval): empty, or a whole
// number 1..highest written with any number of digits ("007" is 7).
void CountRule(TextBox& field, MessageBox& boxes, unsigned highest);

}  // namespace rx::channels
