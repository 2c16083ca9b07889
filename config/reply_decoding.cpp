/*
 * Decodes replies into a Configuration, with applyReply choosing the decoder by the command byte.
 * Count, interval, thresholds and window coefficient are first written as text and then put
 * through the FromText conversions, and what these refuse becomes an empty optional. refusedValues
 * looks for those empty optionals, so it has to run on the configuration that applyReply has just
 * filled from the same frame. The fixed byte positions read here lie within the shortest lengths
 * replyFits accepts for their commands, so a frame should pass that check first.
 */
#include "config/reply_decoding.h"

#include <algorithm>

#include "link/volts.h"
#include "config/field_values.h"
#include "link/frame.h"

namespace rx::config {
namespace {

constexpr std::size_t MessageFirstByte = 11;
constexpr std::size_t MessageLastByte = 26;  // eight code units at most
constexpr std::size_t NumberFirstDigit = 11;
// For eleven digits this is 11 + 1 + 5 = 17: one byte for the first digit and five for the ten
// packed ones.
constexpr std::size_t NumberEnd = NumberFirstDigit + 1 + (AlarmNumberDigits - 1) / 2;

std::u16string messageUnits(const link::Frame& frame) {
  // The frame carries no length: the text runs to the last byte received.
  const int last = std::min<int>(MessageLastByte, frame.count - 1);
  std::u16string units;
  // High byte first. With 14 bytes received, last is 13: bytes 11 and 12 make a unit, and byte 13
  // is dropped because its partner at 14 would lie past the end.
  for (int p = MessageFirstByte; p + 1 <= last; p += 2)
    units.push_back(static_cast<char16_t>(frame[p] << 8 | frame[p + 1]));
  return units;
}

std::optional<std::string> numberDigits(const link::Frame& frame) {
  if (frame.count < NumberEnd) return std::nullopt;
  // The first byte holds one digit, not two, so the whole byte is tested: 0x01 gives 1, while 0x13
  // is refused.
  if (frame[NumberFirstDigit] > 9) return std::nullopt;
  std::string digits(1, static_cast<char>('0' + frame[NumberFirstDigit]));
  for (std::size_t i = NumberFirstDigit + 1; i < NumberEnd; ++i) {
    // The high half comes first: 0x35 adds "35". The bytes 01 35 00 00 00 00 give "13500000000". A
    // half of 0xA to 0xF refuses the whole number.
    for (const unsigned digit : {frame[i] >> 4, frame[i] & 0x0F}) {
      if (digit > 9) return std::nullopt;
      digits.push_back(static_cast<char>('0' + digit));
    }
  }
  return digits;
}

std::optional<std::uint8_t> thresholdFromByte(std::uint8_t b) {
  return thresholdFromText(link::voltsFromByte(b));
}

}  // namespace

std::u16string replyMessage(const link::Frame& frame) { return messageUnits(frame); }

std::optional<NumberReply> replyNumber(const link::Frame& frame) {
  // The key is the character '1' to '5', so '3' gives index 2. The subtraction is unsigned: a byte
  // below '1' wraps to a huge index, and the one comparison below refuses it too.
  const std::size_t index = static_cast<std::size_t>(frame[10]) - '1';
  if (index >= NumberCount) return std::nullopt;
  std::optional<std::string> digits = numberDigits(frame);
  if (!digits) return std::nullopt;
  return NumberReply{index, std::move(*digits)};
}

void applyAlarmReply(Configuration& configuration, const link::Frame& frame) {
  // The result is assigned even when it is empty, so a refused count replaces an earlier value
  // with unknown instead of leaving it in place.
  configuration.alarmCount = countFromText(asciiText(std::to_string(frame[10])));
  configuration.alarmIntervalMinutes = intervalFromText(asciiText(std::to_string(frame[11])));
}

void applyAlarmMsgReply(Configuration& configuration, const link::Frame& frame) {
  if (const std::optional<int> channel = channelOfCode(frame[10]))
    configuration.channels[*channel].message = replyMessage(frame);
}

void applyMsgSendReply(Configuration& configuration, const link::Frame& frame) {
  const std::optional<int> channel = channelOfCode(frame[10]);
  if (!channel) return;
  // Bit 7 is the enable flag, bits 6 and 5 the relay, bits 4 to 0 the numbers. 0xE5 means enabled,
  // relay 3, numbers 1 and 3.
  const std::uint8_t bits = frame[11];
  ChannelSettings& settings = configuration.channels[*channel];
  settings.enabled = (bits & 0x80) != 0;
  settings.relay = static_cast<std::uint8_t>(bits >> 5 & 0x03);
  settings.numbers = NumberSet(bits & 0x1F);
}

void applyMsgVReply(Configuration& configuration, const link::Frame& frame) {
  // Bit k belongs to digital input k: 0x05 sets channels 0 and 2 high and channels 1 and 3 low.
  for (int k = 0; k < DigitalInputCount; ++k)
    configuration.channels[k].level = frame[10] >> k & 1 ? Level::High : Level::Low;
  for (int k = 0; k < ThresholdCount; ++k)
    configuration.channels[DigitalInputCount + k].thresholdTenths =
        thresholdFromByte(frame[11 + k]);
}

void applyWndCftReply(Configuration& configuration, const link::Frame& frame) {
  configuration.windowCoefficientTenths = coefficientFromText(link::voltsFromByte(frame[10]));
}

void applyTelNumReply(Configuration& configuration, const link::Frame& frame) {
  // Unlike a refused count or threshold, a number that cannot be decoded leaves the earlier one as
  // it was.
  if (std::optional<NumberReply> number = replyNumber(frame))
    configuration.alarmNumbers[number->index] = std::move(number->digits);
}

std::vector<RefusedValue> refusedValues(const Configuration& c, const link::Frame& frame) {
  std::vector<RefusedValue> refused;
  switch (frame[link::CommandIndex]) {
    case link::Alarm:
      if (!c.alarmCount) refused.push_back({{Field::AlarmCount}, std::to_string(frame[10])});
      if (!c.alarmIntervalMinutes) refused.push_back({{Field::AlarmInterval}, std::to_string(frame[11])});
      break;
    case link::MsgV:
      // A level bit decodes to high or low whatever it is, so among the values of this reply just
      // the thresholds can be refused.
      for (int k = 0; k < ThresholdCount; ++k) {
        const int channel = DigitalInputCount + k;
        if (!c.channels[channel].thresholdTenths)
          refused.push_back({{Field::Threshold, channel}, utf8(link::voltsFromByte(frame[11 + k]))});
      }
      break;
    case link::WndCft:
      if (!c.windowCoefficientTenths) refused.push_back({{Field::WindowCoefficient}, utf8(link::voltsFromByte(frame[10]))});
      break;
    default:
      break;
  }
  return refused;
}

// True means that the command is one of these, not that something changed: a TelNum reply with a
// bad digit or an AlarmMsg reply naming no channel also returns true.
bool applyReply(Configuration& configuration, const link::Frame& frame) {
  switch (frame[link::CommandIndex]) {
    case link::Alarm: applyAlarmReply(configuration, frame); return true;
    case link::AlarmMsg: applyAlarmMsgReply(configuration, frame); return true;
    case link::MsgSend: applyMsgSendReply(configuration, frame); return true;
    case link::MsgV: applyMsgVReply(configuration, frame); return true;
    case link::WndCft: applyWndCftReply(configuration, frame); return true;
    case link::TelNum: applyTelNumReply(configuration, frame); return true;
    default: return false;
  }
}

std::vector<FieldId> replyFields(const link::Frame& frame) {
  std::vector<FieldId> fields;
  // Looked up for any reply but used just for AlarmMsg and MsgSend; for the other commands this
  // byte is not a channel code and the result is ignored.
  const std::optional<int> channel = channelOfCode(frame[link::PayloadIndex]);
  switch (frame[link::CommandIndex]) {
    case link::Alarm:
      fields = {{Field::AlarmCount}, {Field::AlarmInterval}};
      break;
    case link::AlarmMsg:
      if (channel) fields = {{Field::Message, *channel}};
      break;
    case link::MsgSend:
      if (!channel) break;
      fields = {{Field::Enabled, *channel}, {Field::Relay, *channel}};
      for (int k = NumberCount - 1; k >= 0; --k) fields.push_back({Field::Number, *channel, k});
      break;
    case link::MsgV:
      for (int i = 0; i < DigitalInputCount; ++i) fields.push_back({Field::Level, i});
      for (int i = DigitalInputCount; i < ChannelCount; ++i) fields.push_back({Field::Threshold, i});
      break;
    case link::WndCft:
      fields = {{Field::WindowCoefficient}};
      break;
    default:
      break;
  }
  return fields;
}

}  // namespace rx::config
