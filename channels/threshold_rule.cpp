#include "channels/threshold_rule.h"

#include <algorithm>

#include "channels/field_rule.h"

namespace rx::channels {
namespace {

// Pasted text can hold what the keys refuse; only digits and one point can become volts.
bool onlyDigitsAndOnePoint(const Text& text) {
  const bool digitsAndPoints = std::all_of(
      text.begin(), text.end(), [](char16_t c) { return c == u'.' || (c >= u'0' && c <= u'9'); });
  return digitsAndPoints && std::count(text.begin(), text.end(), u'.') <= 1;
}

}  // namespace

void ThresholdRule(TextBox& field, MessageBox& boxes) {
  if (field.text().size() > 3) emptyWithMessage(field, boxes, RangeMessage);
  const Text& text = field.text();
  if ((text.size() > 1 && text[1] != u'.') || !onlyDigitsAndOnePoint(text))
    emptyWithMessage(field, boxes, FormatMessage);
}

}  // namespace rx::channels
