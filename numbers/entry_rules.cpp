/*
 * Filters keys as they are typed and checks the length after each change, which also covers text
 * set by code. The handlers keep references to field and boxes, so both must outlive the
 * connections.
 */
#include "numbers/entry_rules.h"

#include "numbers/number_fields.h"
#include "platform/texts.h"

namespace rx::numbers {
namespace {

bool isDigitKey(int code) { return code >= '0' && code <= '9'; }

}  // namespace

void applyEntryRules(TextBox& field, MessageBox& boxes, Text nonDigitMessage, std::function<void()> mark) {
  field.keyPress.connect([&boxes, message = std::move(nonDigitMessage), mark = std::move(mark)](int& code) {
    if (!isDigitKey(code) && code != KeyBackspace) {
      // Zeroing the code drops the key.
      code = 0;
      msgBox(boxes, message);
    }
    mark();
  });
  field.change.connect([&field, &boxes] {
    if (field.text().size() <= NumberDigits) return;
    // Should this raise change again, the empty text returns at the length check.
    field.setText({});
    msgBox(boxes, RX_TR("rx", "请输入11位数字！"));
  });
}

}  // namespace rx::numbers
