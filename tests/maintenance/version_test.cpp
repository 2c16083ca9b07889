/*
 * Presses the version query on a bench with a fake clock, feeds replies in and compares the text
 * the field then shows. A reply is taken only as the answer to a query, so the tests go through
 * queryAnswered, which presses, answers and then lets 200 ms pass. The last test leaves its second
 * query unanswered and checks that another command still goes out.
 */
#include "maintenance/version.h"

#include <gtest/gtest.h>

#include "config/shown_text.h"
#include "tests/maintenance/maintenance_bench.h"

namespace rx::test {
namespace {

using config::ReplacementCharacter;

struct VersionTest : MaintenanceBench, ::testing::Test {
  maintenance::Version& version = maintenance.version;

  // Only an answer to a query is taken.
  void queryAnswered(const Bytes& payload) {
    version.readButton.press();
    answer(link::SoftVer, payload);
    fake.clock.advance(200);
  }
};

TEST_F(VersionTest, TheFieldIsReadOnlyCentredAndTheButtonHasATipOfItsOwn) {
  EXPECT_TRUE(version.versionField.readOnly());
  EXPECT_TRUE(version.versionField.centred());
  version.versionField.typeText(u"12");
  version.versionField.paste(u"12");
  EXPECT_EQ(version.versionField.text(), u"");
  EXPECT_EQ(version.readButton.toolTip(), u"查询模块的版本号");
}

TEST_F(VersionTest, AnAnswerShowsExactlySixCharactersWhateverFollows) {
  queryAnswered({'V', '1', '.', '0', '.', '3', 'X', 'Y', 'Z', 0x00});
  EXPECT_EQ(version.versionField.text(), u"V1.0.3");
}

TEST_F(VersionTest, ABytePastPrintableAsciiShowsAsTheReplacementCharacter) {
  const Text r(1, ReplacementCharacter);
  struct Case {
    Bytes bytes;
    Text shown;
  };
  // The first row holds both ends of the printable range, 0x20 and 0x7E. The second steps one past
  // each end, 0x1F and 0x7F, and such bytes still take up a place in the text.
  const Case cases[] = {
      {{' ', '~', 'a', 'Z', '0', '.'}, u" ~aZ0."},
      {{0x00, 'V', '1', 0x1F, 0x7F, '2'}, r + u"V1" + r + r + u"2"},
      {{0x80, 0xA0, 0xB0, 0xC4, 0xFE, 0xFF}, r + r + r + r + r + r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.shown));
    queryAnswered(c.bytes);
    EXPECT_EQ(version.versionField.text(), c.shown);
  }
}

TEST_F(VersionTest, AQueryEmptiesTheFieldAndLocksNothing) {
  queryAnswered({'V', '1', '.', '0', '.', '3'});
  fake.clock.advance(200);
  version.readButton.press();
  EXPECT_EQ(version.versionField.text(), u"");
  EXPECT_EQ(lastSent(), requestFrame({0x0B, 0x03}));
  EXPECT_EQ(enabled(), AllEnabled);
  EXPECT_FALSE(main.unlockTimer->enabled());

  // Another command goes without waiting for the answer, once the line is quiet.
  maintenance.relays.relay3OnButton.press();
  // The query frame is ten bytes, eight of preamble and two of body, so the wait is the quiet time
  // that follows a frame of that length.
  fake.clock.advance(link::quietLineMs(10));
  EXPECT_EQ(lastSent(), requestFrame({0x08, 0x33, 0x5F}));

  fake.clock.advance(5000);
  EXPECT_EQ(version.versionField.text(), u"") << "no answer: the field stays empty";
}

}  // namespace
}  // namespace rx::test
