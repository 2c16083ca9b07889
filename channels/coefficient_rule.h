#pragma once

#include "platform/controls.h"
#include "platform/message_box.h"

namespace rx::channels {

// After every change of the window coefficient (windowCoefficient): a text of more than three
// characters is rewritten with one decimal; then empty, or 0 to 2.0 volts.
void CoefficientRule(TextBox& field, MessageBox& boxes);

}  // namespace rx::channels
