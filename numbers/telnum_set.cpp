/*
 * Checks the text, then builds the request body from it character by character and sends it; a
 * failed check shows a box and leaves the transmitter unused.
 */
#include "numbers/telnum_set.h"

#include <algorithm>
#include <vector>

#include "link/frame.h"
#include "link/requests.h"
#include "numbers/number_fields.h"
#include "platform/texts.h"

namespace rx::numbers {
namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool isCodeAndFullNumber(const Text& text) {
  // The size test runs first, so begin() + 1 is valid even when the text passed in is empty.
  return text.size() == 1 + NumberDigits && std::all_of(text.begin() + 1, text.end(), isDigit);
}

}  // namespace

bool sendNumberWrite(link::Transmitter& tx, MessageBox& boxes, const Text& text) {
  if (!isCodeAndFullNumber(text)) {
    msgBox(boxes, fillIn(RX_TR("rx", "号码%1，输入手机号码位数不足，将不修改该手机号码！"), {text.substr(0, 1)}), MbOk,
           RX_TR("rx", "警告！"));
    return false;
  }
  // Two leading bytes and one for each of the 12 characters make a body of 14.
  std::vector<std::uint8_t> body{link::TelNum, link::OpSet};
  for (const char16_t c : text) body.push_back(link::charByte(c));
  tx.send(body);
  return true;
}

}  // namespace rx::numbers
