#include "maintenance/version.h"

#include <gtest/gtest.h>

#include "maintenance/shown_text.h"
#include "tests/maintenance/maintenance_bench.h"

namespace rx::test {
namespace {

using maintenance::ReplacementCharacter;

struct VersionTest : MaintenanceBench, ::testing::Test {
  maintenance::Version& version = maintenance.version;
};

TEST_F(VersionTest, TheFieldIsReadOnlyCentredAndTheButtonKeepsItsTip) {
  EXPECT_TRUE(version.Text29.readOnly());
  EXPECT_TRUE(version.Text29.centred());
  version.Text29.typeText(u"12");
  version.Text29.paste(u"12");
  EXPECT_EQ(version.Text29.text(), u"");
  EXPECT_EQ(version.Command3.toolTip(), u"仅设置选中的号码！");
}

TEST_F(VersionTest, AnAnswerShowsExactlySixCharactersWhateverFollows) {
  answer(link::SoftVer, {'V', '1', '.', '0', '.', '3', 'X', 'Y', 'Z', 0x00});
  EXPECT_EQ(version.Text29.text(), u"V1.0.3");
}

TEST_F(VersionTest, ABytePastPrintableAsciiShowsAsTheReplacementCharacter) {
  const Text r(1, ReplacementCharacter);
  struct Case {
    Bytes bytes;
    Text shown;
  };
  const Case cases[] = {
      {{' ', '~', 'a', 'Z', '0', '.'}, u" ~aZ0."},
      {{0x00, 'V', '1', 0x1F, 0x7F, '2'}, r + u"V1" + r + r + u"2"},
      {{0x80, 0xA0, 0xB0, 0xC4, 0xFE, 0xFF}, r + r + r + r + r + r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.shown));
    answer(link::SoftVer, c.bytes);
    EXPECT_EQ(version.Text29.text(), c.shown);
  }
}

TEST_F(VersionTest, AQueryEmptiesTheFieldAndLocksNothing) {
  answer(link::SoftVer, {'V', '1', '.', '0', '.', '3'});
  version.Command3.press();
  EXPECT_EQ(version.Text29.text(), u"");
  EXPECT_EQ(lastSent(), requestFrame({0x0B, 0x03}));
  EXPECT_EQ(enabled(), AllEnabled);
  EXPECT_FALSE(main.unlockTimer->enabled());

  maintenance.relays.Command13.press();
  EXPECT_EQ(lastSent(), requestFrame({0x08, 0x33, 0x5F})) << "another command goes at once";

  fake.clock.advance(5000);
  EXPECT_EQ(version.Text29.text(), u"") << "no answer: the field stays empty";
}

}  // namespace
}  // namespace rx::test
