/*
 * Builds the reply to a read request from the module state without changing it. readReply() checks
 * the op byte, then picks the fields by command and appends them to the common head through the
 * small encoders above it. A frame it cannot answer yields nullopt, which lets the caller try it
 * as a write.
 */
#include "sim/read_replies.h"

#include "sim/ascii_fields.h"
#include "sim/frame.h"

namespace rx::sim {

namespace {

// High byte first: the character '1', U+0031, goes out as 00 31.
void appendUnit(Bytes& out, char16_t unit) {
  out.push_back(static_cast<std::uint8_t>(unit >> 8));
  out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
}

// A missing or non-digit character counts as 0, so a short number still fills its full field.
std::uint8_t digitValue(const std::string& number, std::size_t i) {
  return i < number.size() && isDecimalDigit(static_cast<std::uint8_t>(number[i]))
             ? static_cast<std::uint8_t>(number[i] - '0')
             : 0;
}

void appendPassword(Bytes& out, const ModuleState& state) {
  // Missing units become zero, so the password takes four bytes whatever its length.
  for (std::size_t i = 0; i < 2; ++i) appendUnit(out, i < state.password.size() ? state.password[i] : 0);
}

// First digit as a plain value, the other ten packed two to a byte.
void appendPhoneNumber(Bytes& out, const std::string& number) {
  out.push_back(digitValue(number, 0));
  for (std::size_t i = 1; i < PhoneDigits; i += 2) {
    // The number 13500000000 becomes 01 35 00 00 00 00. PhoneDigits is odd, so after the first
    // digit the rest pair up evenly.
    out.push_back(static_cast<std::uint8_t>(digitValue(number, i) << 4 | digitValue(number, i + 1)));
  }
}

void appendMessage(Bytes& out, const std::u16string& message) {
  // There is no padding or terminator, so the reply length varies: a five-unit message gives 10
  // head bytes, the code and 10 text bytes, 21 in all.
  for (std::size_t i = 0; i < message.size() && i < MessageMaxUnits; ++i) appendUnit(out, message[i]);
}

// Bit 7 enable, bits 6..5 the relay number, bits 4..0 the phone numbers.
std::uint8_t routingByte(const AlarmChannel& channel) {
  // Enabled, relay 2 and the first phone number give 0x80 | 0x40 | 0x01 = 0xC1. The masks keep an
  // oversized value from spilling into its neighbour's bits.
  return static_cast<std::uint8_t>((channel.enabled ? 0x80 : 0) | (channel.relay & 0x03) << 5 |
                                   (channel.numbers & 0x1F));
}

void appendFirmware(Bytes& out, const std::string& version) {
  for (std::size_t i = 0; i < 6; ++i) {
    // Short versions are padded with spaces and long ones cut, so the field is six bytes.
    out.push_back(static_cast<std::uint8_t>(i < version.size() ? version[i] : ' '));
  }
}

// The read requests that carry a code at [10] need the frame to reach it.
bool reaches(std::span<const std::uint8_t> frame, std::size_t index) { return frame.size() > index; }

}  // namespace

std::optional<Bytes> readReply(const ModuleState& state, std::span<const std::uint8_t> frame) {
  // hasEnvelope() vouches only for the command byte, so the op byte needs its own length check.
  if (!reaches(frame, OpAt)) return std::nullopt;
  // The byte may match no enumerator; it then falls through the switch to the final nullopt.
  const auto command = static_cast<Command>(frame[CommandAt]);
  // The analog read is the one read that the tool sends with the write op.
  const std::uint8_t expectedOp = command == Command::AnalogRead ? OpWrite : OpRead;
  if (frame[OpAt] != expectedOp) return std::nullopt;

  Bytes reply = replyHead(frame[CommandAt]);
  switch (command) {
    case Command::Password:
      appendPassword(reply, state);
      return reply;
    case Command::PhoneNumber: {
      if (!reaches(frame, PayloadAt)) return std::nullopt;
      const auto index = phoneIndex(frame[PayloadAt]);
      if (!index) return std::nullopt;
      // The reply repeats the code as received, not the array index derived from it.
      reply.push_back(frame[PayloadAt]);
      appendPhoneNumber(reply, state.phoneNumbers[*index]);
      return reply;
    }
    case Command::Alarm:
      reply.push_back(state.alarmCount);
      reply.push_back(state.alarmIntervalMinutes);
      return reply;
    case Command::AlarmMessage:
    // Both commands look up a channel by the same code and differ only in what follows it.
    case Command::MessageRouting: {
      if (!reaches(frame, PayloadAt)) return std::nullopt;
      const auto index = channelIndex(frame[PayloadAt]);
      if (!index) return std::nullopt;
      reply.push_back(frame[PayloadAt]);
      const AlarmChannel& channel = state.channels[*index];
      if (command == Command::AlarmMessage) {
        appendMessage(reply, channel.message);
      } else {
        reply.push_back(routingByte(channel));
      }
      return reply;
    }
    case Command::Levels:
      reply.push_back(state.diLevels);
      reply.insert(reply.end(), state.thresholds.begin(), state.thresholds.end());
      return reply;
    case Command::AnalogRead:
      reply.insert(reply.end(), state.analogInputs.begin(), state.analogInputs.end());
      return reply;
    case Command::WindowCoefficient:
      reply.push_back(state.windowCoefficient);
      return reply;
    case Command::FirmwareVersion:
      appendFirmware(reply, state.firmwareVersion);
      return reply;
    // These commands have no read form, so a read op on them gets no reply.
    case Command::FactoryReset:
    case Command::ChannelMask:
    case Command::Relay:
      break;
  }
  return std::nullopt;
}

}  // namespace rx::sim
