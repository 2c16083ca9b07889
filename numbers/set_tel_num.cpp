#include "numbers/set_tel_num.h"

#include "numbers/telnum_set.h"

namespace rx::numbers {
namespace {

bool isMobileSecondDigit(char16_t c) { return c == u'3' || c == u'5' || c == u'8'; }

void refuse(MessageBox& boxes, const Text& text, const Text& reason) {
  msgBox(boxes, u"您输入的 号码" + text.substr(0, 1) + reason);
}

}  // namespace

bool SetTelNum(link::Transmitter& tx, MessageBox& boxes, const Text& text) {
  constexpr std::size_t first = 1, second = 2;
  if (text.size() > first && text[first] != u'1') {
    refuse(boxes, text, u" 非1开头，请重新设置号码后，再次设置号码。");
    return false;
  }
  if (text.size() > second && !isMobileSecondDigit(text[second])) {
    refuse(boxes, text, u" 非13、15、18开头，请重新设置号码后，再次设置号码。");
    return false;
  }
  return SendTelNumSet(tx, boxes, text);
}

}  // namespace rx::numbers
