// The English reading without Qt on a message far longer than any window shows: a text
// matched against its pattern piece by piece, never a character deep, so a long one fits
// the stack (Windows gives the main thread 2 MB).
#include "texts/english_reading.h"

#include <gtest/gtest.h>

#include "platform/texts.h"

namespace rx::texts {
namespace {

TEST(EnglishReading, ReadsAVeryLongFilledMessage) {
  // One word: no piece of another pattern inside it, so the test times the match alone.
  const Text reason(100000, u'x');
  const Text message = fillIn(RX_TR("rx", "无法打开串口 %1：%2"), {u"COM5", reason});
  EXPECT_EQ(inEnglish(message), u"Cannot open serial port COM5: " + reason);
}

}  // namespace
}  // namespace rx::texts
