#pragma once
// A field of the configuration, as the screen shows it in one control.

#include <compare>

namespace rx::config {

enum class Field {
  Enabled,
  Level,
  Threshold,
  Relay,
  Number,  // one of a channel's five number boxes
  Message,
  AlarmCount,
  AlarmInterval,
  WindowCoefficient,
  AlarmNumber,
};

struct FieldId {
  Field field;
  int channel = -1;  // for the channel fields
  int number = -1;   // 0..4: the box of a channel's Number, or the AlarmNumber

  auto operator<=>(const FieldId&) const = default;
};

// Alarm number n + 1.
inline FieldId alarmNumberField(int n) { return {Field::AlarmNumber, -1, n}; }

}  // namespace rx::config
