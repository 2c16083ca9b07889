/*
 * Judges one changed number, passed as its code character followed by the digits, and stops at the
 * first test it fails. The prefix tests run before the length test, so a refused number brings up
 * one box.
 */
#include "numbers/number_check.h"

#include "config/configuration.h"
#include "platform/texts.h"

namespace rx::numbers {
namespace {

bool isMobileSecondDigit(char16_t c) { return c == u'3' || c == u'5' || c == u'8'; }

// pattern: the refusal with %1 for the number's position
bool refuse(MessageBox& boxes, const Text& text, const Text& pattern) {
  msgBox(boxes, fillIn(pattern, {text.substr(0, 1)}));
  return false;
}

}  // namespace

bool acceptNumber(MessageBox& boxes, const Text& text) {
  constexpr std::size_t first = 1, second = 2;
  if (text.size() > first && text[first] != u'1')
    return refuse(boxes, text, RX_TR("rx", "您输入的 号码%1 非1开头，请重新设置号码后，再次设置号码。"));
  if (text.size() > second && !isMobileSecondDigit(text[second]))
    return refuse(boxes, text, RX_TR("rx", "您输入的 号码%1 非13、15、18开头，请重新设置号码后，再次设置号码。"));
  // The empty test comes first because substr(1) needs a text of at least one character.
  if (text.empty() || !config::isAlarmNumber(utf8(text.substr(1)))) {
    msgBox(boxes, fillIn(RX_TR("rx", "号码%1，输入手机号码位数不足，将不修改该手机号码！"), {text.substr(0, 1)}), MbOk,
           RX_TR("rx", "警告！"));
    return false;
  }
  return true;
}

}  // namespace rx::numbers
