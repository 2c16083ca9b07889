/*
 * Feeds TelNum answers into the linked shell and checks what the number fields show afterwards.
 * The first payload byte picks the field, the next holds the leading digit, and the five after it
 * hold two digits each, one per nibble. A payload that breaks this form must leave the texts as
 * they were; a good one replaces the text without touching the mark or raising a box.
 */
#include <gtest/gtest.h>

#include "tests/numbers/numbers_bench.h"

namespace rx::test {
namespace {

struct TelNumAnswerTest : NumbersBench, ::testing::Test {};

TEST_F(TelNumAnswerTest, PackedDigitsBecomeTheNumberOfTheField) {
  // Code 0x32 is ASCII '2', hence index 1. The digits are 1, then 35, then four times 00: 1 + 2 +
  // 8 = 11 characters, zeros kept.
  answer(link::TelNum, {0x32, 0x01, 0x35, 0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(numbers.numberFields[1].text(), u"13500000000");
  answer(link::TelNum, {0x35, 0x01, 0x38, 0x12, 0x34, 0x56, 0x78});
  EXPECT_EQ(numbers.numberFields[4].text(), u"13812345678");
  for (TextBox* other : {&numbers.numberFields[0], &numbers.numberFields[2], &numbers.numberFields[3]}) EXPECT_EQ(other->text(), u"");
}

TEST_F(TelNumAnswerTest, EachCodeNamesItsField) {
  // The last byte carries the index, so code 0x33 brings 15900000002 to field 2 and a mix-up of
  // fields shows in the last digit.
  for (std::uint8_t index = 0; index < numbers::NumberCount; ++index)
    answer(link::TelNum, {std::uint8_t(0x31 + index), 0x01, 0x59, 0x00, 0x00, 0x00, index});
  for (std::size_t index = 0; index < numbers::NumberCount; ++index)
    EXPECT_EQ(fields[index]->text(), Text(u"1590000000") + char16_t(u'0' + index));
}

TEST_F(TelNumAnswerTest, AnAnswerLeavesTheMarkAndRaisesNoBox) {
  // A typed key marks field 0 first; field 1 is never touched, so it must still have the colour it
  // started with.
  numbers.numberFields[0].typeKey('7');
  answer(link::TelNum, {0x31, 0x01, 0x35, 0x00, 0x00, 0x00, 0x00});
  answer(link::TelNum, {0x32, 0x01, 0x35, 0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(numbers.numberFields[0].text(), u"13500000000");
  EXPECT_EQ(numbers.numberFields[0].colour(), ChangedColour);
  EXPECT_EQ(numbers.numberFields[1].colour(), DefaultTextColour);
  EXPECT_TRUE(fake.boxes.shown.empty());
}

// Each of these is refused whole: the field keeps "13500000000".
TEST_F(TelNumAnswerTest, WhatIsNotAWholeNumberChangesNothing) {
  const Bytes good{0x31, 0x01, 0x38, 0x12, 0x34, 0x56, 0x78};
  struct Case {
    const char* what;
    Bytes payload;
  };
  // The codes sit just outside '1' to '5'. 0x13 has two decimal nibbles, yet the leading byte may
  // hold a single digit.
  const Case cases[] = {
      {"code 0x36", {0x36, 0x01, 0x38, 0x12, 0x34, 0x56, 0x78}},
      {"code 0x30", {0x30, 0x01, 0x38, 0x12, 0x34, 0x56, 0x78}},
      {"code 0x00", {0x00, 0x01, 0x38, 0x12, 0x34, 0x56, 0x78}},
      {"first digit 0x0A", {0x31, 0x0A, 0x38, 0x12, 0x34, 0x56, 0x78}},
      {"first digit 0x13", {0x31, 0x13, 0x38, 0x12, 0x34, 0x56, 0x78}},
      {"high nibble A", {0x31, 0x01, 0xA8, 0x12, 0x34, 0x56, 0x78}},
      {"low nibble F in the last byte", {0x31, 0x01, 0x38, 0x12, 0x34, 0x56, 0x7F}},
      {"ends at byte 15", {0x31, 0x01, 0x38, 0x12, 0x34, 0x56}},
      {"ends at the code", {0x31}},
  };
  for (const Case& c : cases) {
    // Field 0 gets a known number again before each case, so a leftover from one case cannot hide
    // or cause a failure in the next.
    answer(link::TelNum, {0x31, 0x01, 0x35, 0x00, 0x00, 0x00, 0x00});
    answer(link::TelNum, c.payload);
    for (std::size_t index = 0; index < numbers::NumberCount; ++index)
      EXPECT_EQ(fields[index]->text(), index == 0 ? u"13500000000" : u"") << c.what;
  }
  answer(link::TelNum, good);
  EXPECT_EQ(numbers.numberFields[0].text(), u"13812345678") << "the cases above were refused, not the field";
}

TEST_F(TelNumAnswerTest, BytesAfterTheNumberAreNotRead) {
  answer(link::TelNum, {0x34, 0x01, 0x38, 0x12, 0x34, 0x56, 0x78, 0xFF, 0xEE});
  EXPECT_EQ(numbers.numberFields[3].text(), u"13812345678");
}

}  // namespace
}  // namespace rx::test
