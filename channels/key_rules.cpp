/*
 * Pairs a test on single key codes with the message for a refused key, one pair per kind of field.
 */
#include "channels/key_rules.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

bool isDigit(int code) { return code >= '0' && code <= '9'; }
bool digitOrBackspace(int code) { return isDigit(code) || code == KeyBackspace; }
// Only the key is seen, not the text, so a second point passes here and is left to the change
// rule.
bool decimalKey(int code) { return digitOrBackspace(code) || code == '.'; }
bool anyKey(int) { return true; }

}  // namespace

const KeyRule ThresholdKeys{decimalKey, RX_TR("rx", "请输入数字或“.”！")};
// The null message is never shown, since anyKey refuses nothing.
const KeyRule MessageKeys{anyKey, nullptr};
const KeyRule CountKeys{digitOrBackspace, RX_TR("rx", "请输入1~15！")};
const KeyRule IntervalKeys{digitOrBackspace, RX_TR("rx", "请输入1~255数据”！")};
const KeyRule CoefficientKeys{decimalKey, RX_TR("rx", "请输入数字符！")};

void applyKeyRule(const KeyRule& rule, int& code, MessageBox& boxes) {
  if (rule.letsThrough(code)) return;
  code = 0;
  msgBox(boxes, rule.message);
}

}  // namespace rx::channels
