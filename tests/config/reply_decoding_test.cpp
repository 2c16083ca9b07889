// Replies decoded into the configuration: each kind as a table of cases, and every
// threshold and coefficient byte against what today's reply handlers leave in the field.
#include "config/reply_decoding.h"

#include <gtest/gtest.h>

#include <functional>

#include "channels/shown_answer.h"
#include "config/field_values.h"
#include "link/frame.h"
#include "tests/channels/channel_bench.h"
#include "tests/config/config_frames.h"

namespace rx::test {
namespace {

using config::Configuration;
using config::Level;
using config::NumberSet;

// One reply and its effect. The expectation edits a default Configuration and the two are compared
// whole, so a row also fails when a reply sets a field it should have left unset.
struct Case {
  const char* name;
  std::uint8_t command;
  Bytes payload;
  std::function<void(Configuration&)> expect;  // what the reply changes in an empty one
};

// The first byte is the channel's code: '1' to '9' for channels 0 to 8, 'A' to 'C' for 9 to 11.
// The text follows as UTF-16 with the high byte first, so 0x4E, 0x2D is U+4E2D.
Bytes messagePayload(std::uint8_t code, std::initializer_list<std::uint8_t> bytes) {
  Bytes payload{code};
  append(payload, bytes);
  return payload;
}

TEST(ReplyDecoding, EachReplyFillsItsFields) {
  const std::vector<Case> cases = {
      {"Alarm 3 and 5", link::Alarm, {3, 5},
       [](Configuration& c) {
         // The count comes first, then the interval, and each is judged alone: in the next row 16
         // is refused as a count while 255 from the same frame is kept as the interval.
         c.alarmCount = 3;
         c.alarmIntervalMinutes = 5;
       }},
      {"Alarm count above 15 and interval 255", link::Alarm, {16, 255},
       [](Configuration& c) { c.alarmIntervalMinutes = 255; }},
      {"Alarm zeros are refused by both rules", link::Alarm, {0, 0}, [](Configuration&) {}},
      {"AlarmMsg two characters", link::AlarmMsg, messagePayload('1', {0x9A, 0xD8, 0x4E, 0x2D}),
       [](Configuration& c) { c.channels[0].message = u"\u9AD8\u4E2D"; }},
      {"AlarmMsg a lone last byte is dropped", link::AlarmMsg, messagePayload('C', {0x4E, 0x2D, 0x4E}),
       [](Configuration& c) { c.channels[11].message = u"\u4E2D"; }},
      {"AlarmMsg stops at byte 26", link::AlarmMsg,
       messagePayload('A', {0, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0, 'f', 0, 'g', 0, 'h', 0, 'i'}),
       [](Configuration& c) { c.channels[9].message = u"abcdefgh"; }},
      {"AlarmMsg empty", link::AlarmMsg, messagePayload('5', {}),
       [](Configuration& c) { c.channels[4].message = u""; }},
      {"AlarmMsg U+0000 and a lone surrogate kept as the module holds them", link::AlarmMsg,
       messagePayload('2', {0x00, 0x00, 0xD8, 0x00, 0x00, 'x'}),
       [](Configuration& c) { c.channels[1].message = std::u16string{0x0000, 0xD800, u'x'}; }},
      {"AlarmMsg control characters kept", link::AlarmMsg,
       messagePayload('3', {0x00, 0x0A, 0x00, 0x7F, 0x00, ' '}),
       [](Configuration& c) { c.channels[2].message = u"\u000A\u007F "; }},
      {"AlarmMsg C1 controls and separators kept", link::AlarmMsg,
       messagePayload('4', {0x00, 0x85, 0x20, 0x28, 0x20, 0x29, 0x00, 0xA0}),
       [](Configuration& c) { c.channels[3].message = u"\u0085\u2028\u2029\u00A0"; }},
      {"AlarmMsg naming no channel", link::AlarmMsg, messagePayload('D', {0, 'x'}),
       [](Configuration&) {}},
      {"MsgSend E3 on AI1高", link::MsgSend, {'5', 0xE3},
       [](Configuration& c) {
         // 0xE3 is 1110 0011: bit 7 enables the channel, bits 6 and 5 give relay 3, and the low
         // five bits select numbers 1 and 2.
         c.channels[4].enabled = true;
         c.channels[4].relay = 3;
         c.channels[4].numbers = NumberSet(0b00011);
       }},
      {"MsgSend 80 on DI1", link::MsgSend, {'1', 0x80},
       [](Configuration& c) {
         // Disabled, relay 0 and an empty number set are known values, distinct from the unset
         // fields of a fresh Configuration, so they have to be assigned here.
         c.channels[0].enabled = true;
         c.channels[0].relay = 0;
         c.channels[0].numbers = NumberSet();
       }},
      {"MsgSend 3F on AI4低", link::MsgSend, {'C', 0x3F},
       [](Configuration& c) {
         c.channels[11].enabled = false;
         c.channels[11].relay = 1;
         c.channels[11].numbers = NumberSet(0b11111);
       }},
      {"MsgSend naming no channel", link::MsgSend, {'0', 0xFF}, [](Configuration&) {}},
      {"MsgV levels 05 and thresholds", link::MsgV, {0x05, 0, 26, 32, 51, 128, 254, 255, 52},
       [](Configuration& c) {
         // The level byte holds one bit for each digital input from bit 0 up: 0x05 is 0101, so DI1
         // and DI3 are high.
         c.channels[0].level = Level::High;
         c.channels[1].level = Level::Low;
         c.channels[2].level = Level::High;
         c.channels[3].level = Level::Low;
         // Tenths of a volt are byte * 100 / 256, rounded: 32 gives 12.5 and becomes 13, 254 gives
         // 99.2 and becomes 99. 255 would round to 100, one more than a threshold can hold, so it
         // stays unset.
         const std::array<std::optional<std::uint8_t>, 8> tenths{0, 10, 13, 20, 50, 99, {}, 20};
         for (int k = 0; k < 8; ++k) c.channels[4 + k].thresholdTenths = tenths[k];
       }},
      {"WndCft 52 is 2.0 V", link::WndCft, {52}, [](Configuration& c) { c.windowCoefficientTenths = 20; }},
      {"WndCft 53 is above 2.0 V", link::WndCft, {53}, [](Configuration&) {}},
      {"TelNum 2", link::TelNum, {'2', 0x01, 0x35, 0x00, 0x00, 0x00, 0x00},
       [](Configuration& c) { c.alarmNumbers[1] = "13500000000"; }},
      {"TelNum 5 digit by digit", link::TelNum, {'5', 0x01, 0x38, 0x12, 0x34, 0x56, 0x78},
       [](Configuration& c) { c.alarmNumbers[4] = "13812345678"; }},
      {"TelNum naming no number", link::TelNum, {'6', 0x01, 0x35, 0, 0, 0, 0}, [](Configuration&) {}},
      {"TelNum with a nibble above 9", link::TelNum, {'1', 0x01, 0x3A, 0, 0, 0, 0},
       [](Configuration&) {}},
      {"TelNum cut short", link::TelNum, {'1', 0x01, 0x35, 0, 0, 0}, [](Configuration&) {}},
  };
  for (const Case& c : cases) {
    Configuration decoded;
    // True means that the command belongs to the configuration, not that a value was stored: the
    // rows with refused values expect true and an unchanged Configuration.
    EXPECT_TRUE(config::applyReply(decoded, receivedFrame(c.command, c.payload))) << c.name;
    Configuration expected;
    c.expect(expected);
    EXPECT_EQ(decoded, expected) << c.name;
  }
}

TEST(ReplyDecoding, AReplyLeavesTheOtherFieldsAsTheyWere) {
  Configuration configuration;
  configuration.channels[3].message = u"门";
  configuration.alarmNumbers[0] = "13500000001";
  // 0x21 carries relay 1 and number 1 for the very channel that already has a message, so a
  // decoder that replaced the whole channel would lose the text.
  config::applyReply(configuration, receivedFrame(link::MsgSend, {'4', 0x21}));
  EXPECT_EQ(configuration.channels[3].message, u"门");
  EXPECT_EQ(configuration.alarmNumbers[0], "13500000001");
  EXPECT_EQ(configuration.channels[3].relay, 1);
}

TEST(ReplyDecoding, FramesOfOtherCommandsAreNotTheConfigurations) {
  for (std::uint8_t command : {link::FactoryReset, link::PWS, link::ChannelMask, link::Relay,
                               link::ADRead, link::SoftVer}) {
    Configuration configuration;
    // The payload would be a valid MsgSend one, with a channel code and a settings byte, so only
    // the command can be the reason for refusing it.
    EXPECT_FALSE(config::applyReply(configuration, receivedFrame(command, {'1', 0xFF})));
    EXPECT_EQ(configuration, Configuration());
  }
}

// Replies go both into the table and through applyReply(), and the field's text is the reference.
// Message boxes are answered with IdOk, so the loops need not expect one for each refused byte.
struct ReplyParity : ChannelBench, ::testing::Test {
  ReplyParity() { fake.boxes.answerAnyWith(IdOk); }
};

// Every byte lands as the field would end up holding it after its rule.
TEST_F(ReplyParity, EveryThresholdAndCoefficientByteAsTheFieldHoldsIt) {
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never
  // end.
  for (int b = 0; b <= 255; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    const link::Frame thresholds =
        receivedFrame(link::MsgV, {0, byte, byte, byte, byte, byte, byte, byte, byte});
    const link::Frame coefficient = receivedFrame(link::WndCft, {byte});
    // The table lives through all 256 rounds while the Configuration is new in each, so a refused
    // byte must also clear what the round before left in the field.
    channels::showAnswer(table, thresholds);
    channels::showAnswer(table, coefficient);
    Configuration decoded;
    config::applyReply(decoded, thresholds);
    config::applyReply(decoded, coefficient);
    EXPECT_EQ(decoded.channels[4].thresholdTenths, config::thresholdFromText(table.thresholdFields[0].text())) << b;
    // The comparison above also passes when the field holds text that cannot be parsed, since both
    // sides are then unset. This one ties an unset value to an empty field.
    EXPECT_EQ(decoded.channels[4].thresholdTenths.has_value(), !table.thresholdFields[0].text().empty()) << b;
    EXPECT_EQ(decoded.windowCoefficientTenths, config::coefficientFromText(table.windowCoefficient.text())) << b;
    EXPECT_EQ(decoded.windowCoefficientTenths.has_value(), !table.windowCoefficient.text().empty()) << b;
  }
}

TEST_F(ReplyParity, EveryCountAndIntervalByteAsTheFieldHoldsIt) {
  for (int b = 0; b <= 255; ++b) {
    // One byte serves as both count and interval, though their ranges differ: 16 must leave the
    // count unset and still arrive as an interval of 16 minutes.
    const link::Frame alarm = receivedFrame(link::Alarm, {static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(b)});
    channels::showAnswer(table, alarm);
    Configuration decoded;
    config::applyReply(decoded, alarm);
    EXPECT_EQ(decoded.alarmCount, config::countFromText(table.alarmCount.text())) << b;
    EXPECT_EQ(decoded.alarmCount.has_value(), !table.alarmCount.text().empty()) << b;
    EXPECT_EQ(decoded.alarmIntervalMinutes, config::intervalFromText(table.alarmInterval.text())) << b;
    EXPECT_EQ(decoded.alarmIntervalMinutes.has_value(), !table.alarmInterval.text().empty()) << b;
  }
}

}  // namespace
}  // namespace rx::test
