// The values the write requests carry for the fields' texts.
#include "config/encoders.h"

#include <gtest/gtest.h>

#include <optional>

namespace rx::test {
namespace {

using config::ByteToHex;
using Encoded = std::optional<std::uint8_t>;

// The cases sit where the digits change: 9 to 10 brings in letters, and 15 to 16 carries into the
// high digit. 171 is 10 * 16 + 11, hence AB.
TEST(Encoders, ByteToHexGivesTwoUpperCaseDigits) {
  const std::pair<std::uint8_t, const char16_t*> cases[] = {
      {0, u"00"}, {9, u"09"}, {10, u"0A"}, {15, u"0F"}, {16, u"10"}, {171, u"AB"}, {255, u"FF"}};
  for (const auto& [b, hex] : cases) EXPECT_EQ(ByteToHex(b), hex) << int(b);
}

TEST(Encoders, TwoDigitsPadsWithALeadingZero) {
  EXPECT_EQ(config::TwoDigits(0), u"00");
  EXPECT_EQ(config::TwoDigits(3), u"03");
  EXPECT_EQ(config::TwoDigits(99), u"99");
}

// A text as typed and the byte expected for it; nullopt means that the encoder refuses the text.
struct EncodeCase {
  const char16_t* text;
  Encoded value;
};

// The encoders share one signature, so a plain function pointer lets one loop run each table.
// EXPECT lets the remaining rows run after a mismatch, and the text tells which row it was.
void expectEncodes(Encoded (*encode)(const Text&), const std::vector<EncodeCase>& cases) {
  for (const EncodeCase& c : cases) EXPECT_EQ(encode(c.text), c.value) << utf8(c.text);
}

// Digits may be missing on either side of the point: "5." is 50 and a lone "." is 0, while an
// empty text has no value at all.
TEST(Encoders, ThresholdsInTenthsOfAVolt) {
  expectEncodes(config::thresholdTenths, {
                                               {u"0.3", 3},
                                               {u"9.9", 99},
                                               {u"5", 50},
                                               {u"5.", 50},
                                               {u"0.0", 0},
                                               {u"1.5", 15},
                                               {u"0.7", 7},
                                               {u".", 0},
                                               {u"", std::nullopt},
                                               {u"10.0", std::nullopt},  // no two digits
                                               {u"a", std::nullopt},
                                           });
}

// One volt is 255 / 10 = 25.5 counts. "1.0" lands on the half and goes to the even 26; "0.1" is
// 2.55 and rounds to 3. "100.0" would be 2550, which no byte holds.
TEST(Encoders, WindowCoefficientOn255CountsFor10VoltsHalvesToEven) {
  expectEncodes(config::coefficientByte, {
                                               {u"1.0", 26},  // 25.5
                                               {u"2.0", 51},
                                               {u"0.1", 3},  // 2.55
                                               {u".5", 13},  // 12.75
                                               {u"0", 0},
                                               {u"2.", 51},
                                               {u"", std::nullopt},
                                               {u".", 0},
                                               {u"100.0", std::nullopt},  // past 255
                                           });
}

// The limit is on the value, not on the length: "007" passes as 7 while "16" is refused. Digits
// are read as decimal, so "1a" is no count.
TEST(Encoders, CountInOneHexDigitAndIntervalInAByte) {
  expectEncodes(config::countByte, {{u"3", 3},
                                      {u"15", 15},
                                      {u"007", 7},
                                      {u"16", std::nullopt},
                                      {u"", std::nullopt},
                                      {u"1a", std::nullopt}});
  expectEncodes(
      config::intervalByte,
      {{u"5", 5}, {u"255", 255}, {u"0030", 30}, {u"256", std::nullopt}, {u"", std::nullopt}});
}

}  // namespace
}  // namespace rx::test
