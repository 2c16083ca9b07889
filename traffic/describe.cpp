#include "traffic/describe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "link/frame.h"
#include "link/volts.h"
#include "traffic/traffic_texts.h"

namespace rx::traffic {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::array<const char16_t*, 12> CommandNames{
    u"FactoryReset", u"PWS", u"TelNum", u"Alarm", u"AlarmMsg", u"MsgSend",
    u"MsgV",         u"ChannelMask", u"Relay", u"ADRead", u"WndCft", u"SoftVer"};

// The analog channels in the order of the thresholds in MsgV.
constexpr std::array<const char16_t*, 8> ThresholdNames{u"AI1高", u"AI2高", u"AI3高", u"AI4高",
                                                        u"AI1低", u"AI2低", u"AI3低", u"AI4低"};

Text decimal(unsigned value) { return asciiText(std::to_string(value)); }

Text hexByte(std::uint8_t b) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  return {static_cast<char16_t>(Digits[b >> 4]), static_cast<char16_t>(Digits[b & 0x0F])};
}

std::optional<unsigned> hexDigit(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Two characters of hexadecimal text as the byte they write.
std::optional<unsigned> hexPair(std::uint8_t high, std::uint8_t low) {
  const auto h = hexDigit(high);
  const auto l = hexDigit(low);
  if (!h || !l) return std::nullopt;
  return *h * 16 + *l;
}

// A character that would break the line shows as U+FFFD.
char16_t showable(char16_t unit) { return isControlCharacter(unit) ? u'\uFFFD' : unit; }

Text asciiChars(Bytes bytes, std::size_t from, std::size_t to) {
  Text text;
  for (std::size_t i = from; i < to && i < bytes.size(); ++i) text += showable(bytes[i] < 0x80 ? bytes[i] : u'\uFFFD');
  return text;
}

// UTF-16 code units, high byte first; a lone last byte is left out.
Text units(Bytes bytes, std::size_t from, std::size_t to) {
  Text text;
  for (std::size_t i = from; i + 1 < to && i + 1 < bytes.size(); i += 2)
    text += showable(static_cast<char16_t>(bytes[i] << 8 | bytes[i + 1]));
  return text;
}

// "通道5" for the code "5", "通道10" for "A"; a byte that is no channel code in hex.
Text channel(std::uint8_t code) {
  if (code >= '1' && code <= '9') return Text(ChannelText) + decimal(code - '0');
  if (code >= 'A' && code <= 'C') return Text(ChannelText) + decimal(code - 'A' + 10);
  return Text(ChannelText) + u" (" + hexByte(code) + u")";
}

Text number(std::uint8_t code) {
  if (code >= '1' && code <= '5') return Text(NumberText) + decimal(code - '0');
  return Text(NumberText) + u" (" + hexByte(code) + u")";
}

// Numbers 1..5 from bits 0..4.
Text numbers(unsigned bits) {
  Text text;
  for (unsigned k = 0; k < 5; ++k)
    if (bits & (1u << k)) text += (text.empty() ? Text(NumberText) + u" " : Text(u" ")) + decimal(k + 1);
  return text.empty() ? Text(NoNumbersText) : text;
}

Text relay(unsigned which) { return which == 0 ? Text(NoRelayText) : Text(RelayText) + decimal(which); }

Text levels(std::uint8_t bits) {
  Text text;
  for (unsigned k = 0; k < 4; ++k)
    text += (k ? u" DI" : u"DI") + decimal(k + 1) + ((bits >> k) & 1 ? HighText : LowText);
  return text;
}

Text volts(const Text& value) { return value + u" V"; }

// "通道5: 高中"; an empty text leaves "通道5:".
Text labelled(const Text& label, const Text& value) { return value.empty() ? label + u":" : label + u": " + value; }

// --- requests ---

Text describeSet(std::uint8_t command, Bytes f) {
  switch (command) {
    case link::PWS:
      return labelled(PasswordText, units(f, 10, 14));
    case link::TelNum:
      return labelled(number(f[10]), asciiChars(f, 11, 22));
    case link::Alarm: {
      const auto count = hexDigit(f[10]);
      const auto interval = hexPair(f[11], f[12]);
      if (!count || !interval) return asciiChars(f, 10, 13);
      return Text(CountText) + u" " + decimal(*count) + u", " + IntervalText + u" " + decimal(*interval);
    }
    case link::AlarmMsg:
      return labelled(channel(f[10]), units(f, 12, 12 + 2 * std::size_t{f[11]}));
    case link::MsgSend: {
      const auto byte = hexPair(f[11], f[12]);
      if (!byte) return channel(f[10]) + u": " + asciiChars(f, 11, 13);
      const unsigned which = *byte & 0x80 ? 3 : *byte & 0x40 ? 2 : *byte & 0x20 ? 1 : 0;
      return channel(f[10]) + u": " + relay(which) + u", " + numbers(*byte);
    }
    case link::MsgV: {
      const auto bits = hexPair(f[10], f[11]);
      Text text = bits ? levels(static_cast<std::uint8_t>(*bits)) : asciiChars(f, 10, 12);
      for (std::size_t k = 0; k < ThresholdNames.size(); ++k) {
        const std::size_t at = 12 + 2 * k;
        text += Text(u", ") + ThresholdNames[k] + u" " + volts(asciiChars(f, at, at + 1) + u"." + asciiChars(f, at + 1, at + 2));
      }
      return text;
    }
    case link::ChannelMask: {
      const auto low = hexPair(f[10], f[11]);
      const auto high = hexPair(f[12], f[13]);
      if (!low || !high) return asciiChars(f, 10, 14);
      const unsigned mask = *high << 8 | *low;
      Text text;
      for (unsigned i = 0; i < 12; ++i)
        if (mask & (1u << i)) text += (text.empty() ? Text(ChannelText) : Text(u" ")) + decimal(i + 1);
      return Text(EnabledText) + u" " + (text.empty() ? Text(NoChannelsText) : text);
    }
    case link::WndCft: {
      // Written at 255 counts for 10 V, in hundredths so that the byte shows as sent.
      const long hundredths = std::lround(f[10] * 1000.0 / 255.0);
      const std::string cents = std::to_string(100 + hundredths % 100).substr(1);
      return Text(CoefficientText) + u" " + volts(decimal(static_cast<unsigned>(hundredths / 100)) + u"." + asciiText(cents));
    }
    default:
      return {};
  }
}

// The bytes a request needs: its last index plus one.
std::size_t requestLength(std::uint8_t command, std::uint8_t op, Bytes f) {
  if (command == link::FactoryReset) return 9;
  if (command == link::Relay) return 11;
  const bool query = op == link::OpQuery;
  switch (command) {
    case link::TelNum: return query ? 11 : 22;
    case link::AlarmMsg: return query ? 11 : f.size() > 11 ? 12 + 2 * std::size_t{f[11]} : 12;
    case link::MsgSend: return query ? 11 : 13;
    case link::PWS: return query ? 10 : 14;
    case link::Alarm: return query ? 10 : 13;
    case link::MsgV: return query ? 10 : 28;
    case link::ChannelMask: return 14;
    case link::WndCft: return query ? 10 : 11;
    default: return 10;
  }
}

Text describeRequest(std::uint8_t command, Bytes f) {
  if (command == link::FactoryReset) return FactoryResetText;
  if (command == link::Relay)
    return relay(f[9] >= '1' && f[9] <= '3' ? f[9] - '0' : 0) + u" " +
           (f[10] == '_' ? RelayOnText : f[10] == 'Q' ? RelayOffText : hexByte(f[10]).c_str());
  if (command == link::ADRead) return QueryText;
  if (f[9] != link::OpQuery) return describeSet(command, f);
  switch (command) {
    case link::TelNum: return Text(QueryText) + u" " + number(f[10]);
    case link::AlarmMsg:
    case link::MsgSend: return Text(QueryText) + u" " + channel(f[10]);
    default: return QueryText;
  }
}

// --- answers ---

std::size_t answerLength(std::uint8_t command) {
  switch (command) {
    case link::PWS: return 14;
    case link::TelNum: return 17;
    case link::Alarm: return 12;
    case link::AlarmMsg: return 11;  // the code; the text runs to the frame's end
    case link::MsgSend: return 12;
    case link::MsgV: return 19;
    case link::ADRead: return 14;
    case link::WndCft: return 11;
    case link::SoftVer: return 16;
    default: return 10;
  }
}

Text describeAnswer(std::uint8_t command, Bytes f) {
  switch (command) {
    case link::PWS:
      return labelled(PasswordText, units(f, 10, 14));
    case link::TelNum: {
      // The first digit is the first hexadecimal digit of byte 11 without leading zeros.
      Text digits = hexByte(f[11] < 0x10 ? f[11] : static_cast<std::uint8_t>(f[11] >> 4)).substr(1);
      for (std::size_t i = 12; i <= 16; ++i) digits += hexByte(f[i]);
      return number(f[10]) + u": " + digits;
    }
    case link::Alarm:
      return Text(CountText) + u" " + decimal(f[10]) + u", " + IntervalText + u" " + decimal(f[11]);
    case link::AlarmMsg:
      return labelled(channel(f[10]), units(f, 11, 27));
    case link::MsgSend:
      return channel(f[10]) + u": " + (f[11] & 0x80 ? EnabledText : DisabledText) + u", " +
             relay((f[11] & 0x60) >> 5) + u", " + numbers(f[11]);
    case link::MsgV: {
      Text text = levels(f[10]);
      for (std::size_t k = 0; k < ThresholdNames.size(); ++k)
        text += Text(u", ") + ThresholdNames[k] + u" " + volts(link::voltsFromByte(f[11 + k]));
      return text;
    }
    case link::ADRead: {
      Text text;
      for (unsigned k = 0; k < 4; ++k)
        text += (k ? Text(u", ") : Text()) + AnalogText + decimal(k + 1) + u" " + volts(link::voltsFromByte(f[10 + k]));
      return text;
    }
    case link::WndCft:
      return Text(CoefficientText) + u" " + volts(link::voltsFromByte(f[10]));
    case link::SoftVer:
      return Text(VersionText) + u" " + asciiChars(f, 10, 16);
    default:
      return {};
  }
}

bool hasPreamble(Bytes f, std::size_t at) {
  return f.size() >= at + link::FramePreamble.size() &&
         std::equal(link::FramePreamble.begin(), link::FramePreamble.end(), f.begin() + static_cast<std::ptrdiff_t>(at));
}

Text joined(const Text& name, const Text& words) { return words.empty() ? name : name + u" " + words; }

}  // namespace

Text describeFrame(const FrameRecord& record) {
  const Bytes f = record.frame();
  if (!hasPreamble(f, 0) || f.size() <= link::CommandIndex) return {};
  const std::uint8_t command = f[link::CommandIndex];
  if (command >= CommandNames.size()) return Text(UnknownCommandName) + u" " + hexByte(command);
  const Text name = CommandNames[command];
  if (record.direction == Direction::Sent) {
    const std::uint8_t op = f.size() > link::OpIndex ? f[link::OpIndex] : 0;
    if (f.size() < requestLength(command, op, f)) return joined(name, ShortFrameText);
    return joined(name, describeRequest(command, f));
  }
  // Only an answer (op byte 3) has the layout of one.
  if (f.size() <= link::OpIndex || f[link::OpIndex] != link::OpQuery) return name;
  if (f.size() < answerLength(command)) return joined(name, ShortFrameText);
  return joined(name, describeAnswer(command, f));
}

Text frameNote(const FrameRecord& record) {
  if (record.direction == Direction::Sent) return {};
  Text note;
  const auto add = [&note](const char16_t* text) { note += (note.empty() ? Text() : Text(u"；")) + text; };
  switch (record.verdict) {
    case link::Verdict::Accepted: break;
    case link::Verdict::WrongPreamble: add(WrongPreambleText); break;
    case link::Verdict::WrongOp: add(WrongOpText); break;
    case link::Verdict::UnknownCommand: add(UnknownCommandText); break;
  }
  const Bytes f = record.frame();
  for (std::size_t at = 1; at < f.size(); ++at)
    if (hasPreamble(f, at)) {
      add(SeveralAnswersText);
      break;
    }
  if (record.cut) add(CutText);
  return note;
}

}  // namespace rx::traffic
