#include "channels/count_rule.h"

#include "config/decimal_text.h"
#include "channels/field_rule.h"

namespace rx::channels {

void CountRule(TextBox& field, MessageBox& boxes, unsigned highest) {
  if (field.text().empty()) return;
  // Pasted non-digits are no number at all, and go the way of one out of range.
  const std::optional<unsigned> value = config::readWholeNumber(field.text());
  if (!value || *value < 1 || *value > highest) emptyWithMessage(field, boxes, RangeMessage);
}

}  // namespace rx::channels
