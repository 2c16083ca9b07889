/*
 * Decodes write requests and stores their values in the module state. applyWrite() picks a handler
 * by the command byte, and each handler checks the length and every field before its first
 * assignment, so a refused request changes nothing. Lengths are minimums: bytes after the needed
 * payload are ignored. Encodings differ between commands, from ASCII hex and decimal digits to raw
 * bytes.
 */
#include "sim/write_requests.h"

#include <optional>

#include "sim/ascii_fields.h"
#include "sim/factory_defaults.h"
#include "sim/frame.h"

namespace rx::sim {

namespace {

using Frame = std::span<const std::uint8_t>;

// Payload bytes each write needs beyond the op byte.
constexpr std::size_t lengthWith(std::size_t payloadBytes) { return PayloadAt + payloadBytes; }

// High byte first: 0x4E followed by 0x2D gives 0x4E2D. The caller must have checked that both
// bytes exist.
char16_t unitAt(Frame frame, std::size_t at) {
  return static_cast<char16_t>(frame[at] << 8 | frame[at + 1]);
}

bool writePassword(ModuleState& state, Frame frame) {
  if (frame.size() < lengthWith(4)) return false;
  // A written password is two units long, taken from four raw bytes.
  state.password = {unitAt(frame, PayloadAt), unitAt(frame, PayloadAt + 2)};
  return true;
}

bool writePhoneNumber(ModuleState& state, Frame frame) {
  if (frame.size() < lengthWith(1 + PhoneDigits)) return false;
  const auto index = phoneIndex(frame[PayloadAt]);
  if (!index) return false;
  const auto digits = frame.subspan(PayloadAt + 1, PhoneDigits);
  // Every digit is checked before assign() so that a bad one cannot leave a half-replaced number.
  for (std::uint8_t digit : digits) {
    if (!isDecimalDigit(digit)) return false;
  }
  state.phoneNumbers[*index].assign(digits.begin(), digits.end());
  return true;
}

// One hex digit of count, two of interval.
bool writeAlarm(ModuleState& state, Frame frame) {
  if (frame.size() < lengthWith(3)) return false;
  // With "A1E" the count is 10 and the interval 30.
  const auto count = hexDigitValue(frame[PayloadAt]);
  const auto interval = hexByteValue(frame[PayloadAt + 1], frame[PayloadAt + 2]);
  if (!count || !interval) return false;
  state.alarmCount = *count;
  state.alarmIntervalMinutes = *interval;
  return true;
}

// Channel code, a binary unit count, then the units high byte first.
bool writeAlarmMessage(ModuleState& state, Frame frame) {
  if (frame.size() < lengthWith(2)) return false;
  const auto index = channelIndex(frame[PayloadAt]);
  const std::size_t units = frame[PayloadAt + 1];
  // The first length check only makes the count byte readable; this one covers the units it
  // announces. Three units need 2 + 6 payload bytes, and zero units store an empty message.
  if (!index || units > MessageMaxUnits || frame.size() < lengthWith(2 + 2 * units)) return false;
  std::u16string message;
  for (std::size_t i = 0; i < units; ++i) message.push_back(unitAt(frame, PayloadAt + 2 + 2 * i));
  state.channels[*index].message = std::move(message);
  return true;
}

// The tool writes relay 3 as 0x80, where the reply reports the enable flag.
std::optional<std::uint8_t> relayFromWrittenBits(std::uint8_t bits) {
  switch (bits) {
    case 0x00: return 0;
    case 0x20: return 1;
    case 0x40: return 2;
    case 0x80: return 3;
    // Combinations such as 0x60 name no single relay and refuse the whole request.
    default: return std::nullopt;
  }
}

bool writeMessageRouting(ModuleState& state, Frame frame) {
  if (frame.size() < lengthWith(3)) return false;
  const auto index = channelIndex(frame[PayloadAt]);
  const auto value = hexByteValue(frame[PayloadAt + 1], frame[PayloadAt + 2]);
  if (!index || !value) return false;
  // The top three bits select the relay and the low five are the numbers: 0x45 gives relay 2 and
  // numbers 0x05. The channel's enabled flag is not touched; writeChannelMask() sets it.
  const auto relay = relayFromWrittenBits(*value & 0xE0);
  if (!relay) return false;
  state.channels[*index].relay = *relay;
  state.channels[*index].numbers = *value & 0x1F;
  return true;
}

// Tenths of a volt in, bytes of 256 counts for 10 V out. No tenth lands on an
// exact half, so rounding half up is nearest.
std::uint8_t thresholdFromTenths(std::uint8_t tenths) {
  // 5.0 V arrives as 50: 12800 + 50 = 12850, divided by 100 gives 128. The largest two-digit
  // value, 99, gives 253 and still fits a byte.
  return static_cast<std::uint8_t>((tenths * 256 + 50) / 100);
}

bool writeLevels(ModuleState& state, Frame frame) {
  if (frame.size() < lengthWith(2 + 2 * ThresholdCount)) return false;
  const auto levels = hexByteValue(frame[PayloadAt], frame[PayloadAt + 1]);
  if (!levels) return false;
  // Collected in a local array because a later pair may still prove invalid after earlier ones
  // have been converted.
  std::array<std::uint8_t, ThresholdCount> thresholds{};
  for (std::size_t i = 0; i < ThresholdCount; ++i) {
    const std::size_t at = PayloadAt + 2 + 2 * i;
    const auto tenths = decimalPairValue(frame[at], frame[at + 1]);
    if (!tenths) return false;
    thresholds[i] = thresholdFromTenths(*tenths);
  }
  // Only the low four bits are kept, so 0xF5 is stored as 0x05.
  state.diLevels = *levels & 0x0F;
  state.thresholds = thresholds;
  return true;
}

// Low byte (channels 1..8) first, then the high byte (channels 9..12).
bool writeChannelMask(ModuleState& state, Frame frame) {
  if (frame.size() < lengthWith(4)) return false;
  const auto low = hexByteValue(frame[PayloadAt], frame[PayloadAt + 1]);
  const auto high = hexByteValue(frame[PayloadAt + 2], frame[PayloadAt + 3]);
  if (!low || !high) return false;
  // Low 0x01 and high 0x08 make 0x0801, which enables the first and twelfth channels and disables
  // the others. Bits past the last channel are ignored.
  const unsigned mask = *high << 8 | *low;
  for (std::size_t i = 0; i < ChannelCount; ++i) state.channels[i].enabled = (mask >> i & 1) != 0;
  return true;
}

bool writeWindowCoefficient(ModuleState& state, Frame frame) {
  if (frame.size() < lengthWith(1)) return false;
  // A raw byte, not ASCII digits, and any value is accepted.
  state.windowCoefficient = frame[PayloadAt];
  return true;
}

// No op byte: the relay digit and '_' (on) or 'Q' (off) follow the command.
bool switchRelay(ModuleState& state, Frame frame) {
  if (frame.size() < PayloadAt + 1) return false;
  // The digit sits where other writes have their op byte, so the length check up to PayloadAt
  // covers both bytes. Digit '1' switches relayOutputs[0].
  const std::uint8_t digit = frame[OpAt];
  const std::uint8_t action = frame[PayloadAt];
  if (digit < '1' || digit >= '1' + RelayCount || (action != '_' && action != 'Q')) return false;
  state.relayOutputs[digit - '1'] = action == '_';
  return true;
}

}  // namespace

bool applyWrite(ModuleState& state, Frame frame) {
  const auto command = static_cast<Command>(frame[CommandAt]);
  // Factory reset and relay switching are handled before the op byte is checked, because neither
  // has to carry OpWrite.
  if (command == Command::FactoryReset) {
    state = factoryDefaults();
    return true;
  }
  if (command == Command::Relay) return switchRelay(state, frame);
  if (frame.size() <= OpAt || frame[OpAt] != OpWrite) return false;
  switch (command) {
    case Command::Password: return writePassword(state, frame);
    case Command::PhoneNumber: return writePhoneNumber(state, frame);
    case Command::Alarm: return writeAlarm(state, frame);
    case Command::AlarmMessage: return writeAlarmMessage(state, frame);
    case Command::MessageRouting: return writeMessageRouting(state, frame);
    case Command::Levels: return writeLevels(state, frame);
    case Command::ChannelMask: return writeChannelMask(state, frame);
    case Command::WindowCoefficient: return writeWindowCoefficient(state, frame);
    // The first two have already returned above, and the other two are not writes. Listing them
    // instead of using a default lets the compiler warn when a new command is not handled here.
    case Command::FactoryReset:
    case Command::Relay:
    case Command::AnalogRead:
    case Command::FirmwareVersion:
      break;
  }
  return false;
}

}  // namespace rx::sim
