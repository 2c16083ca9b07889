/*
 * Checks that the transmitter frames each payload at its own length and writes nothing to a closed
 * port.
 */
#include "link/transmitter.h"

#include <gtest/gtest.h>

#include "link/frame.h"
#include "tests/link/link_fixture.h"

namespace rx::test {
namespace {

TEST(Transmitter, ARequestAfterALongerOneSendsOnlyItsOwnLength) {
  LinkFixture f;
  f.tx.send(std::vector<std::uint8_t>(23, 0xEE));  // the whole buffer past the preamble
  f.tx.send({link::Alarm, link::OpQuery});
  // One byte after two after 23: a shrinking payload shows up leftovers at both steps.
  f.tx.send({0x00});
  ASSERT_EQ(f.port.sent.size(), 3u);
  EXPECT_EQ(f.port.sent[1].bytes, requestFrame({0x03, 0x03}));
  EXPECT_EQ(f.port.sent[2].bytes, requestFrame({0x00}));
}

TEST(Transmitter, NothingGoesOutOnAClosedPort) {
  LinkFixture f;
  f.port.closePort();
  f.tx.send({link::Alarm, link::OpQuery});
  EXPECT_TRUE(f.port.sent.empty());
}

}  // namespace
}  // namespace rx::test
