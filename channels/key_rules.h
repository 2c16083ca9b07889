#pragma once
// The keys each kind of text field of the table lets through. Every key delivered to
// such a field marks it changed, whether it is let through or not.

#include "platform/controls.h"
#include "platform/message_box.h"

namespace rx::channels {

struct KeyRule {
  bool (*letsThrough)(int code);
  const char16_t* message;  // shown for a key that is not let through
};

extern const KeyRule ThresholdKeys;    // Text7..Text14
extern const KeyRule MessageKeys;      // Text15..Text26: every key
extern const KeyRule CountKeys;        // alarmCount
extern const KeyRule IntervalKeys;     // alarmInterval
extern const KeyRule CoefficientKeys;  // windowCoefficient

// The key event of a field: discards a refused key (code 0) with the rule's message,
// then marks the field.
void applyKeyRule(const KeyRule& rule, int& code, TextBox& field, MessageBox& boxes);

}  // namespace rx::channels
