#pragma once
// The keys each kind of text field of the table lets through.

#include "platform/controls.h"
#include "platform/message_box.h"

namespace rx::channels {

struct KeyRule {
  bool (*letsThrough)(int code);
  const char16_t* message;  // shown for a key that is not let through
};

extern const KeyRule ThresholdKeys;    // thresholdFields
extern const KeyRule MessageKeys;      // messageFields: every key
extern const KeyRule CountKeys;        // alarmCount
extern const KeyRule IntervalKeys;     // alarmInterval
extern const KeyRule CoefficientKeys;  // windowCoefficient

// The key event of a field: discards a refused key (code 0) with the rule's message.
void applyKeyRule(const KeyRule& rule, int& code, MessageBox& boxes);

}  // namespace rx::channels
