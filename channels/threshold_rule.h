#pragma once

#include "platform/controls.h"
#include "platform/message_box.h"

namespace rx::channels {

// After every change of a threshold field (thresholdFields): at most three characters,
// the second of them a point ("5", "5.", "5.5"; a lone "." too, while it is typed).
void ThresholdRule(TextBox& field, MessageBox& boxes);

}  // namespace rx::channels
