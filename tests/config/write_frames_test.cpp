// Write requests from the configuration: the worked examples byte for byte, and every
// group as the set-all and the number set write it from the same screen.
#include "config/write_frames.h"

#include <gtest/gtest.h>

#include "module/numbers_write.h"
#include "config/field_values.h"
#include "numbers/number_check.h"
#include "tests/channels/channel_bench.h"
#include "tests/config/sample_configurations.h"

namespace rx::test {
namespace {

using config::Configuration;
using config::FrameBytes;
using config::Level;
using config::NumberSet;

// Most fields stay unset, so the expected bytes also show what an unknown neighbour is written as
// inside a shared frame.
TEST(WriteFrames, WorkedExamples) {
  Configuration c;
  c.alarmCount = 12;
  c.alarmIntervalMinutes = 30;
  c.channels[0].message = u"报警";
  c.channels[9].message = u"一二三四五六七八";
  c.channels[4].relay = 2;
  c.channels[4].numbers = NumberSet(0b00101);
  c.channels[11].relay = 3;
  c.channels[11].numbers = NumberSet(0b11111);
  c.channels[2].level = Level::Low;
  c.channels[3].level = Level::High;
  c.channels[4].thresholdTenths = 15;
  c.channels[5].thresholdTenths = 5;
  c.channels[7].thresholdTenths = 99;
  for (int i : {0, 1, 8}) c.channels[i].enabled = true;
  c.windowCoefficientTenths = 10;
  c.alarmNumbers[2] = "13812345678";

  // The count is one hexadecimal digit and the interval two: 12 is 'C' and 30 is "1E".
  EXPECT_EQ(config::alarmWriteFrame(c), writeRequest(link::Alarm, {'C', '1', 'E'}));
  // After the channel code comes the number of characters, not bytes, as a raw value; then each
  // character with its high byte first.
  EXPECT_EQ(config::messageWriteFrame(c, 0), writeRequest(link::AlarmMsg, {'1', 2, 0x62, 0xA5, 0x8B, 0x66}));
  // Ten bytes of header and command, the channel code, the character count and eight characters of
  // two bytes make 28.
  EXPECT_EQ(config::messageWriteFrame(c, 9).size(), 28u);
  EXPECT_EQ(config::messageWriteFrame(c, 11), writeRequest(link::AlarmMsg, {'C', 0}));
  // A write gives each relay a bit of its own, unlike the reply, which holds the relay's number in
  // two bits. Relay 2 is 0x40, and with numbers 1 and 3 (0x05) the byte is 0x45, sent as two
  // hexadecimal digits.
  EXPECT_EQ(config::relayAndNumbersWriteFrame(c, 4), writeRequest(link::MsgSend, {'5', '4', '5'}));
  // Relay 3 is bit 7, so 0x80 with all five numbers (0x1F) is 0x9F. In a reply that bit means
  // enabled.
  EXPECT_EQ(config::relayAndNumbersWriteFrame(c, 11), writeRequest(link::MsgSend, {'C', '9', 'F'}));
  // Only DI3 is low, and the unknown DI1 and DI2 count as high, so the levels are 1011, "0B". Each
  // threshold follows as two decimal digits of tenths: 1.5 V is "15", an unknown one "00".
  EXPECT_EQ(config::levelsAndThresholdsWriteFrame(c),
            writeRequest(link::MsgV, {'0', 'B', '1', '5', '0', '5', '0', '0', '9', '9', '0', '0', '0',
                                      '0', '0', '0', '0', '0'}));
  // The low byte goes first: channels 0 and 1 make "03", then channel 8 is bit 0 of the second
  // byte, "01".
  EXPECT_EQ(config::enableWriteFrame(c), writeRequest(link::ChannelMask, {'0', '3', '0', '1'}));
  // The coefficient is a raw byte, not digits: 1.0 V at 255 counts for 10 V is 25.5, rounded to
  // 26.
  EXPECT_EQ(config::windowCoefficientWriteFrame(c), writeRequest(link::WndCft, {0x1A}));
  EXPECT_EQ(config::alarmNumberWriteFrame(c, 2),
            writeRequest(link::TelNum, {'3', '1', '3', '8', '1', '2', '3', '4', '5', '6', '7', '8'}));
}

TEST(WriteFrames, UnknownFieldsGoOutAsTheScreenSendsThem) {
  const Configuration unknown;
  EXPECT_EQ(config::alarmWriteFrame(unknown), writeRequest(link::Alarm, {'3', '0', '5'}));
  EXPECT_EQ(config::messageWriteFrame(unknown, 3), writeRequest(link::AlarmMsg, {'4', 0}));
  EXPECT_EQ(config::relayAndNumbersWriteFrame(unknown, 0), writeRequest(link::MsgSend, {'1', '0', '0'}));
  EXPECT_EQ(config::levelsAndThresholdsWriteFrame(unknown),
            writeRequest(link::MsgV, {'0', 'F', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                                      '0', '0', '0', '0', '0'}));
  EXPECT_EQ(config::enableWriteFrame(unknown), writeRequest(link::ChannelMask, {'0', '0', '0', '0'}));
  EXPECT_EQ(config::windowCoefficientWriteFrame(unknown), std::nullopt);
  EXPECT_EQ(config::alarmNumberWriteFrame(unknown, 4),
            writeRequest(link::TelNum, {'5', '1', '3', '5', '0', '0', '0', '0', '0', '0', '0', '0'}));
}

// The table shows the configuration as the program writes it; unknown fields keep
// what the table shows at start.
void show(channels::ChannelTable& table, const Configuration& c) {
  // A row takes a level or a threshold, not both: levels belong to the digital inputs, thresholds
  // to the other channels.
  for (int i = 0; i < config::ChannelCount; ++i) {
    const config::ChannelSettings& s = c.channels[i];
    const channels::AlarmChannel row = table.channel(i);
    if (s.enabled) row.enabledBox.setValue(*s.enabled);
    if (s.level) row.levelBox->setText(*s.level == Level::High ? config::LevelHigh : config::LevelLow);
    if (s.thresholdTenths) row.thresholdField->setText(config::voltsText(*s.thresholdTenths));
    if (s.relay) row.relayBox.setText(config::RelayChoices[*s.relay]);
    if (s.numbers)
      for (int k = 0; k < config::NumberCount; ++k) row.numberBoxes[k]->setValue(s.numbers->test(k));
    if (s.message) row.messageField.setText(*s.message);
  }
  if (c.alarmCount) table.alarmCount.setText(asciiText(std::to_string(*c.alarmCount)));
  if (c.alarmIntervalMinutes) table.alarmInterval.setText(asciiText(std::to_string(*c.alarmIntervalMinutes)));
  if (c.windowCoefficientTenths) table.windowCoefficient.setText(config::voltsText(*c.windowCoefficientTenths));
  table.markAll(true);
}

struct WriteParity : ChannelBench, ::testing::Test {
  // Reads the table back into a Configuration and builds the requested group from that. Groups
  // that cover the whole table pass -1 as the channel.
  std::optional<FrameBytes> sentBy(channels::WriteRequest request, int channel) {
    const config::Configuration written = table.toWrite();
    return config::groupFrame(written, {request, channel, {}});
  }

  // show() skips unknown fields, so a second call on the same table keeps what the first one set.
  // Repeated calls in a test must therefore set the same fields, as the coefficient loop does.
  void expectSameFrames(const Configuration& c, const char* name) {
    show(table, c);
    using channels::WriteRequest;
    EXPECT_EQ(config::alarmWriteFrame(c), sentBy(WriteRequest::Alarm, -1)) << name;
    for (int i = 0; i < config::ChannelCount; ++i) {
      EXPECT_EQ(config::messageWriteFrame(c, i), sentBy(WriteRequest::AlarmMsg, i)) << name << i;
      EXPECT_EQ(config::relayAndNumbersWriteFrame(c, i), sentBy(WriteRequest::MsgSend, i)) << name << i;
    }
    EXPECT_EQ(config::levelsAndThresholdsWriteFrame(c), sentBy(WriteRequest::MsgV, -1)) << name;
    EXPECT_EQ(config::enableWriteFrame(c), sentBy(WriteRequest::ChannelMask, -1)) << name;
    // An unknown coefficient has no frame to compare; UnknownFieldsGoOutAsTheScreenSendsThem
    // covers it.
    if (c.windowCoefficientTenths) {
      EXPECT_EQ(config::windowCoefficientWriteFrame(c), sentBy(WriteRequest::WndCft, -1)) << name;
    }
  }
};

TEST_F(WriteParity, AScreenWithEveryFieldUnknownSendsTheSameBytes) {
  expectSameFrames(Configuration(), "unknown");
}

TEST_F(WriteParity, AScreenWithEveryFieldKnownSendsTheSameBytes) {
  expectSameFrames(everyFieldKnown(), "known");
}

TEST_F(WriteParity, EachCoefficientSendsTheSameByte) {
  for (std::uint8_t tenths = 0; tenths <= config::CoefficientHighestTenths; ++tenths) {
    Configuration c;
    c.windowCoefficientTenths = tenths;
    expectSameFrames(c, "coefficient");
  }
}

TEST_F(WriteParity, AlarmNumbersAsTheNumberSetSendsOrRefusesThem) {
  fake.boxes.answerAnyWith(IdOk);
  for (const char* digits : {"13500000000", "18912345678", "15000000000", "23500000000",
                             "12500000000", "1350000000", "1"}) {
    Configuration c;
    c.alarmNumbers[1] = digits;
    // The leading "2" is the position of alarmNumbers[1], counted from 1. Only acceptance is
    // compared here, not the bytes.
    const bool accepted = numbers::acceptNumber(fake.boxes, u"2" + asciiText(digits));
    EXPECT_EQ(config::alarmNumberWriteFrame(c, 1).has_value(), accepted) << digits;
  }
}

}  // namespace
}  // namespace rx::test
