// Texts built from a pattern: the arguments land where the placeholders are, and the
// pattern is remembered for the binding to translate the text whole.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/texts.h"

namespace rx {
namespace {

TEST(FillIn, PutsEachArgumentAtItsPlaceholders) {
  const struct {
    Text pattern;
    std::initializer_list<Text> arguments;
    Text filled;
  } cases[] = {
      {u"当前通信串口：  %1", {u"COM5"}, u"当前通信串口：  COM5"},
      {u"%1 %2", {u"AI2高", u"报警电平"}, u"AI2高 报警电平"},
      {u"sudo chgrp dialout %1 && sudo chmod g+rw %1", {u"/dev/ttyS0"}, u"sudo chgrp dialout /dev/ttyS0 && sudo chmod g+rw /dev/ttyS0"},
      {u"%2（%1）", {u"a", u"b"}, u"b（a）"},
      {u"请等待%1", {u""}, u"请等待"},
      // An argument is put in as it is, even when it holds a placeholder itself.
      {u"%1%2", {u"%2", u"x"}, u"%2x"},
      // A placeholder without its argument, and a lone per cent sign, stay.
      {u"100% %3", {u"a"}, u"100% %3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fillIn(c.pattern, c.arguments), c.filled) << utf8(c.pattern);
    const auto& known = filledPatterns();
    EXPECT_EQ(std::count(known.begin(), known.end(), c.pattern), 1) << utf8(c.pattern);
  }
}

TEST(FillIn, MarkedTextIsTheUtf16Literal) { EXPECT_EQ(Text(RX_TR("rx", "号码%1")), Text(u"号码%1")); }

}  // namespace
}  // namespace rx
