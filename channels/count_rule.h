#pragma once

#include "platform/controls.h"
#include "platform/message_box.h"

namespace rx::channels {

// After every change of the count (alarmCount) or the interval (alarmInterval): empty, or a whole
// number 1..highest written with any number of digits ("007" is 7).
void CountRule(TextBox& field, MessageBox& boxes, unsigned highest);

}  // namespace rx::channels
