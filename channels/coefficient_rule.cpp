#include "channels/coefficient_rule.h"

#include "config/decimal_text.h"
#include "channels/field_rule.h"

namespace rx::channels {

// Every step reads the text afresh: setting it runs this rule again at once, and that
// run may already have emptied it (1234 becomes 1234.0, which the nested run empties).
void CoefficientRule(TextBox& field, MessageBox& boxes) {
  if (field.text().size() > 3) {
    if (const std::optional<config::DecimalText> number = config::readDecimal(field.text())) {
      field.setText(config::formatOneDecimal(*number));
      msgBox(boxes, OneDecimalMessage);
    } else {
      emptyWithMessage(field, boxes, CoefficientRangeMessage);
    }
  }
  // A lone point is how ".5" starts, as in the thresholds.
  if (field.text().empty() || field.text() == u".") return;
  // A text that is no number ("..", pasted letters) is as wrong as one out of range.
  const std::optional<config::DecimalText> volts = config::readDecimal(field.text());
  if (!volts || config::isAbove(*volts, 2)) emptyWithMessage(field, boxes, CoefficientRangeMessage);
}

}  // namespace rx::channels
