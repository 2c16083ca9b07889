/*
 * Builds the write requests as byte vectors: setFrame lays down the preamble, the command and the
 * set op, and the caller appends the payload. Most payloads are digits sent as characters, but
 * message text and the window coefficient go as raw bytes. Unknown fields are filled in with
 * value_or, so a frame alone does not tell a default from a known value. The two functions that
 * return an optional give nothing when their value is missing or fails its test.
 */
#include "config/write_frames.h"

#include <algorithm>
#include <string>

#include "config/encoders.h"
#include "config/field_values.h"
#include "link/frame.h"

namespace rx::config {
namespace {

constexpr std::uint8_t DefaultCount = 3;
constexpr std::uint8_t DefaultInterval = 5;

// The write puts relay 3 at 0x80; the read reports it as 0x60, beside the enable bit.
constexpr std::array<std::uint8_t, 4> RelayWriteBits{0x00, 0x20, 0x40, 0x80};

FrameBytes setFrame(link::Command command) {
  FrameBytes frame(link::FramePreamble.begin(), link::FramePreamble.end());
  frame.push_back(command);
  frame.push_back(link::OpSet);
  return frame;
}

void appendAscii(FrameBytes& frame, const Text& text) {
  for (char16_t c : text) frame.push_back(link::charByte(c));
}

std::uint8_t numberBits(const ChannelSettings& settings) {
  return static_cast<std::uint8_t>(settings.numbers.value_or(NumberSet()).to_ulong());
}

}  // namespace

FrameBytes alarmWriteFrame(const Configuration& configuration) {
  FrameBytes frame = setFrame(link::Alarm);
  // substr(1) leaves the count one hex digit, while the interval keeps both: the defaults 3 and 5
  // go out as "3" and "05".
  appendAscii(frame, ByteToHex(configuration.alarmCount.value_or(DefaultCount)).substr(1));
  appendAscii(frame, ByteToHex(configuration.alarmIntervalMinutes.value_or(DefaultInterval)));
  return frame;
}

FrameBytes messageWriteFrame(const Configuration& configuration, int channel) {
  const std::u16string message = configuration.channels.at(channel).message.value_or(u"");
  FrameBytes frame = setFrame(link::AlarmMsg);
  appendAscii(frame, ChannelCode(channel));
  // The length counts code units, not bytes: two characters give 2 here and four bytes after it,
  // high byte first as in the reply.
  frame.push_back(static_cast<std::uint8_t>(message.size()));
  for (char16_t unit : message) {
    frame.push_back(static_cast<std::uint8_t>(unit >> 8));
    frame.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  }
  return frame;
}

FrameBytes relayAndNumbersWriteFrame(const Configuration& configuration, int channel) {
  const ChannelSettings& settings = configuration.channels.at(channel);
  const std::uint8_t relay = RelayWriteBits.at(settings.relay.value_or(0));
  FrameBytes frame = setFrame(link::MsgSend);
  appendAscii(frame, ChannelCode(channel));
  // The numbers fill bits 0 to 4 and the relay sits above them, so adding cannot carry: relay 3
  // with numbers 1 and 3 is 0x80 + 0x05 = 0x85. The enable flag is not part of this frame;
  // enableWriteFrame sends it.
  appendAscii(frame, ByteToHex(static_cast<std::uint8_t>(relay + numberBits(settings))));
  return frame;
}

FrameBytes levelsAndThresholdsWriteFrame(const Configuration& configuration) {
  std::uint8_t levels = 0;
  for (int k = 0; k < DigitalInputCount; ++k)
    if (configuration.channels[k].level.value_or(Level::High) == Level::High)
      levels |= static_cast<std::uint8_t>(1 << k);
  FrameBytes frame = setFrame(link::MsgV);
  appendAscii(frame, ByteToHex(levels));
  for (int k = 0; k < ThresholdCount; ++k) {
    const ChannelSettings& settings = configuration.channels[DigitalInputCount + k];
    appendAscii(frame, TwoDigits(settings.thresholdTenths.value_or(0)));
  }
  return frame;
}

FrameBytes enableWriteFrame(const Configuration& configuration) {
  std::uint16_t enabled = 0;
  for (int i = 0; i < ChannelCount; ++i)
    if (configuration.channels[i].enabled.value_or(false)) enabled |= static_cast<std::uint16_t>(1 << i);
  FrameBytes frame = setFrame(link::ChannelMask);
  // The low byte's digits (channels 0 to 7) go first.
  appendAscii(frame, ByteToHex(static_cast<std::uint8_t>(enabled % 256)));
  // With channels 0 and 9 enabled the mask is 1 + 512 = 513: the low byte 1 goes out first, then
  // the high byte 2.
  appendAscii(frame, ByteToHex(static_cast<std::uint8_t>(enabled / 256)));
  return frame;
}

std::optional<FrameBytes> windowCoefficientWriteFrame(const Configuration& configuration) {
  if (!configuration.windowCoefficientTenths) return std::nullopt;
  const std::optional<std::uint8_t> b =
      coefficientByte(voltsText(*configuration.windowCoefficientTenths));
  if (!b) return std::nullopt;
  FrameBytes frame = setFrame(link::WndCft);
  frame.push_back(*b);
  return frame;
}

std::optional<FrameBytes> alarmNumberWriteFrame(const Configuration& configuration, int index) {
  const std::string digits = configuration.alarmNumbers.at(index).value_or(DefaultAlarmNumber);
  if (!isAlarmNumber(digits)) return std::nullopt;
  FrameBytes frame = setFrame(link::TelNum);
  frame.push_back(static_cast<std::uint8_t>('1' + index));
  // One character per digit here, whereas the reply to a number read packs two digits into a byte.
  frame.insert(frame.end(), digits.begin(), digits.end());
  return frame;
}

}  // namespace rx::config
