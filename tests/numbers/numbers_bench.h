#pragma once
// The linked shell with the number frame on it.

#include <string>

#include "link/frame.h"
#include "numbers/numbers.h"
#include "tests/support/tool_fixture.h"

namespace rx::test {

inline const Text DefaultNumberPrompt = u"号码存在未设定的电话号码，若采用默认的电话号码“13500000000”。";
inline const Text NotOnePrompt1 = u"您输入的 号码1 非1开头，请重新设置号码后，再次设置号码。";
inline const Text NotMobilePrompt1 = u"您输入的 号码1 非13、15、18开头，请重新设置号码后，再次设置号码。";

inline Text tooShortPrompt(const Text& code) {
  return u"号码" + code + u"，输入手机号码位数不足，将不修改该手机号码！";
}

// A TelNum query or set as the tool writes it.
inline Bytes telNumQuery(char code) { return requestFrame({link::TelNum, link::OpQuery, std::uint8_t(code)}); }
inline Bytes telNumSet(char code, const std::string& digits) {
  Bytes after{link::TelNum, link::OpSet, std::uint8_t(code)};
  append(after, digits);
  return requestFrame(after);
}

struct NumbersBench : LinkedShell {
  numbers::Numbers numbers{windows};
  numbers::NumberFields fields = numbers.fields();

  // The operator empties a field with Backspace and types digits into it: it is marked.
  void typeNumber(std::size_t index, const Text& digits) {
    TextBox& field = *fields[index];
    do field.typeKey(KeyBackspace);
    while (!field.text().empty());
    field.typeText(digits);
  }
};

}  // namespace rx::test
