#pragma once
// Two configurations compared field by field, each difference named as the operator
// knows the field and with both values as the screen shows them.

#include <vector>

#include "config/configuration.h"
#include "config/field_id.h"
#include "platform/text.h"

namespace rx::config {

struct FieldDifference {
  FieldId id;
  Text name;  // "AI2高 报警电平", "DI1 号码3", "报警次数", "号码2"
  Text inA;   // as shown: "8.0 V", "高", "继电器1", "选中"; UnknownValue when unknown
  Text inB;

  bool operator==(const FieldDifference&) const = default;
};

// Every field whose value differs: the channels by index (enabled, level or threshold,
// relay, numbers 1..5, message), then count, interval, window coefficient, and the five
// alarm numbers.
std::vector<FieldDifference> difference(const Configuration& a, const Configuration& b);

}  // namespace rx::config
