/*
 * Tests the first two digits of a number and leaves the rest to sendNumberWrite, whose result it
 * returns. A refusal shows one box and ends before the transmitter is used.
 */
#include "numbers/set_tel_num.h"

#include "numbers/telnum_set.h"
#include "platform/texts.h"

namespace rx::numbers {
namespace {

bool isMobileSecondDigit(char16_t c) { return c == u'3' || c == u'5' || c == u'8'; }

// pattern: the refusal with %1 for the number's position
void refuse(MessageBox& boxes, const Text& text, const Text& pattern) {
  msgBox(boxes, fillIn(pattern, {text.substr(0, 1)}));
}

}  // namespace

bool checkAndSendNumber(link::Transmitter& tx, MessageBox& boxes, const Text& text) {
  constexpr std::size_t first = 1, second = 2;
  if (text.size() > first && text[first] != u'1') {
    refuse(boxes, text, RX_TR("rx", "您输入的 号码%1 非1开头，请重新设置号码后，再次设置号码。"));
    return false;
  }
  // Text 412345678901 is number 4 with the second digit 2: it is refused and the box names 4.
  if (text.size() > second && !isMobileSecondDigit(text[second])) {
    refuse(boxes, text, RX_TR("rx", "您输入的 号码%1 非13、15、18开头，请重新设置号码后，再次设置号码。"));
    return false;
  }
  return sendNumberWrite(tx, boxes, text);
}

}  // namespace rx::numbers
