#include "link/requests.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/link/link_fixture.h"

namespace rx::test {
namespace {

struct BareRequest {
  const char* name;
  std::function<void(link::Transmitter&)> send;
  Bytes expected;
};

TEST(Requests, EachPayloadFreeRequestByteForByte) {
  const std::vector<BareRequest> cases = {
      {"FactoryReset", link::sendFactoryReset, requestFrame({0x00})},
      {"PwsQuery", link::sendPasswordQuery, requestFrame({0x01, 0x03})},
      {"AlarmQuery", link::sendAlarmQuery, requestFrame({0x03, 0x03})},
      {"MsgVQuery", link::sendLevelsQuery, requestFrame({0x06, 0x03})},
      {"ADRead", link::sendAnalogRead, requestFrame({0x09, 0x01})},
      {"WndCftQuery", link::sendCoefficientQuery, requestFrame({0x0A, 0x03})},
      {"SoftVerQuery", link::sendVersionQuery, requestFrame({0x0B, 0x03})},
      {"TelNumQuery 1", [](auto& tx) { link::sendNumberQuery(tx, u"1"); },
       requestFrame({0x02, 0x03, 0x31})},
      {"AlarmMsgQuery C", [](auto& tx) { link::sendMessageQuery(tx, u"C"); },
       requestFrame({0x04, 0x03, 0x43})},
      {"MsgSendQuery 9", [](auto& tx) { link::sendRoutingQuery(tx, u"9"); },
       requestFrame({0x05, 0x03, 0x39})},
  };
  for (const BareRequest& c : cases) {
    LinkFixture f;
    c.send(f.tx);
    ASSERT_EQ(f.port.sent.size(), 1u) << c.name;
    EXPECT_EQ(f.port.sent[0].bytes, c.expected) << c.name;
  }
}

TEST(Requests, ARequestAfterALongerOneSendsOnlyItsOwnLength) {
  LinkFixture f;
  f.tx.send(std::vector<std::uint8_t>(23, 0xEE));  // the whole buffer past the preamble
  link::sendNumberQuery(f.tx, u"5");  // 11 bytes, index 9 holds 3 now
  link::sendFactoryReset(f.tx);
  link::sendCoefficientQuery(f.tx);
  ASSERT_EQ(f.port.sent.size(), 4u);
  EXPECT_EQ(f.port.sent[2].bytes, requestFrame({0x00}));
  EXPECT_EQ(f.port.sent[3].bytes, requestFrame({0x0A, 0x03}));
}

TEST(Requests, NothingGoesOutOnAClosedPort) {
  LinkFixture f;
  f.port.closePort();
  link::sendAlarmQuery(f.tx);
  EXPECT_TRUE(f.port.sent.empty());
}

}  // namespace
}  // namespace rx::test
