/*
 * Sends the alarm query through the fixture's transmitter and compares the frames recorded at the
 * port, with the port open and closed.
 */
#include "link/requests.h"

#include <gtest/gtest.h>

#include "tests/link/link_fixture.h"

namespace rx::test {
namespace {

TEST(Requests, TheHandshakeReadByteForByte) {
  LinkFixture f;
  link::sendAlarmQuery(f.tx);
  ASSERT_EQ(f.port.sent.size(), 1u);
  EXPECT_EQ(f.port.sent[0].bytes, requestFrame({0x03, 0x03}));
}

// The 0xEE filler makes stale bytes visible: a length kept from the 23-byte payload would leave
// 0xEE after 0x03 0x03.
TEST(Requests, ARequestAfterALongerOneSendsOnlyItsOwnLength) {
  LinkFixture f;
  f.tx.send(std::vector<std::uint8_t>(23, 0xEE));  // the whole buffer past the preamble
  link::sendAlarmQuery(f.tx);
  f.tx.send({0x00});
  ASSERT_EQ(f.port.sent.size(), 3u);
  EXPECT_EQ(f.port.sent[1].bytes, requestFrame({0x03, 0x03}));
  EXPECT_EQ(f.port.sent[2].bytes, requestFrame({0x00}));
}

TEST(Requests, NothingGoesOutOnAClosedPort) {
  LinkFixture f;
  f.port.closePort();
  link::sendAlarmQuery(f.tx);
  EXPECT_TRUE(f.port.sent.empty());
}

}  // namespace
}  // namespace rx::test
