/*
 * Turns a recorded frame into a line of words and, for a received one, a note on how it was taken.
 * describeFrame checks the preamble, picks the name by the command byte, and checks the length
 * before handing the bytes to describeRequest or describeAnswer, which read fixed indexes without
 * checks of their own. Requests carry mostly hexadecimal or decimal characters where answers carry
 * raw bytes, so the two directions are decoded separately. No state is kept between calls.
 */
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

// Indexed by the command byte, so the order is part of the protocol; describeFrame also takes the
// size as the bound for known commands.
constexpr std::array<const char16_t*, 12> CommandNames{
    u"FactoryReset", u"PWS", u"TelNum", u"Alarm", u"AlarmMsg", u"MsgSend",
    u"MsgV",         u"ChannelMask", u"Relay", u"ADRead", u"WndCft", u"SoftVer"};

// The joints between pieces are patterns too, so each piece translates on its own.
Text spaced(const Text& a, const Text& b) { return fillIn(u"%1 %2", {a, b}); }
Text commas(const Text& a, const Text& b) { return fillIn(u"%1, %2", {a, b}); }

Text decimal(unsigned value) { return asciiText(std::to_string(value)); }

Text hexByte(std::uint8_t b) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  return {static_cast<char16_t>(Digits[b >> 4]), static_cast<char16_t>(Digits[b & 0x0F])};
}

// Takes capital letters only; a lower-case digit gives nothing, and callers then show the raw
// characters or report a short or unknown value as they see fit.
std::optional<unsigned> hexDigit(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Two characters of hexadecimal text as the byte they write.
std::optional<unsigned> hexPair(std::uint8_t high, std::uint8_t low) {
  // '3' and 'C' give 3 * 16 + 12 = 60; one bad character voids the pair.
  const auto h = hexDigit(high);
  const auto l = hexDigit(low);
  if (!h || !l) return std::nullopt;
  return *h * 16 + *l;
}

// A character that would break the line shows as U+FFFD.
char16_t showable(char16_t unit) { return isControlOrSeparator(unit) ? u'\uFFFD' : unit; }

// The range [from, to) is clipped to the frame, so a short frame yields fewer characters. Bytes
// from 0x80 up are not ASCII and show as U+FFFD.
Text asciiChars(Bytes bytes, std::size_t from, std::size_t to) {
  Text text;
  for (std::size_t i = from; i < to && i < bytes.size(); ++i) text += showable(bytes[i] < 0x80 ? bytes[i] : u'\uFFFD');
  return text;
}

// UTF-16 code units, high byte first; a lone last byte is left out.
Text units(Bytes bytes, std::size_t from, std::size_t to) {
  Text text;
  // Both bytes of a unit must lie inside the range and the frame, which is why i + 1 is tested
  // against each.
  for (std::size_t i = from; i + 1 < to && i + 1 < bytes.size(); i += 2)
    text += showable(static_cast<char16_t>(bytes[i] << 8 | bytes[i + 1]));
  return text;
}

// "通道5" for the code "5", "通道10" for "A"; a byte that is no channel code in hex.
Text channel(std::uint8_t code) {
  // '0', lower-case letters and letters past 'C' fall through to the hexadecimal form.
  if (code >= '1' && code <= '9') return fillIn(ChannelPattern, {decimal(code - '0')});
  if (code >= 'A' && code <= 'C') return fillIn(ChannelPattern, {decimal(code - 'A' + 10)});
  return fillIn(ChannelCodePattern, {hexByte(code)});
}

Text number(std::uint8_t code) {
  if (code >= '1' && code <= '5') return fillIn(NumberPattern, {decimal(code - '0')});
  return fillIn(NumberCodePattern, {hexByte(code)});
}

// Numbers 1..5 from bits 0..4.
Text numbers(unsigned bits) {
  Text list;
  // Bits 5 to 7 are ignored, so callers can pass a whole byte whose upper bits hold the relay or
  // the enabled flag.
  for (unsigned k = 0; k < 5; ++k)
    if (bits & (1u << k)) list += (list.empty() ? Text() : Text(u" ")) + decimal(k + 1);
  return list.empty() ? Text(NoNumbersText) : fillIn(NumbersPattern, {list});
}

Text relay(unsigned which) { return which == 0 ? Text(NoRelayText) : fillIn(RelayPattern, {decimal(which)}); }

Text levels(std::uint8_t bits) {
  Text text;
  for (unsigned k = 0; k < 4; ++k) {
    // Row 0 holds the names for high and row 1 those for low, so a set bit picks row 0: 0x05 reads
    // DI1 high, DI2 low, DI3 high, DI4 low.
    const Text level = DigitalLevelNames[(bits >> k) & 1 ? 0 : 1][k];
    text = k == 0 ? level : spaced(text, level);
  }
  return text;
}

Text volts(const Text& value) { return value + u" V"; }

// "通道5: 高中"; an empty text leaves "通道5:".
Text labelled(const Text& label, const Text& value) {
  return value.empty() ? fillIn(u"%1:", {label}) : fillIn(u"%1: %2", {label, value});
}

// --- requests ---

Text describeSet(std::uint8_t command, Bytes f) {
  // The caller must have checked requestLength first, since the cases index f directly. Fields
  // that do not parse as hexadecimal are shown as the characters sent.
  switch (command) {
    case link::PWS:
      return labelled(PasswordText, units(f, 10, 14));
    case link::TelNum:
      return labelled(number(f[10]), asciiChars(f, 11, 22));
    case link::Alarm: {
      // The count is one hexadecimal digit and the interval two: "30A" is count 3, interval 10.
      const auto count = hexDigit(f[10]);
      const auto interval = hexPair(f[11], f[12]);
      if (!count || !interval) return asciiChars(f, 10, 13);
      return commas(spaced(CountText, decimal(*count)), spaced(IntervalText, decimal(*interval)));
    }
    case link::AlarmMsg:
      // Byte 11 counts UTF-16 units, not bytes, hence the doubling; the text starts at byte 12.
      return labelled(channel(f[10]), units(f, 12, 12 + 2 * std::size_t{f[11]}));
    case link::MsgSend: {
      const auto byte = hexPair(f[11], f[12]);
      if (!byte) return labelled(channel(f[10]), asciiChars(f, 11, 13));
      // The highest of the three relay bits wins, and the low five bits are the numbers: "43" is
      // 0x43, so relay 2 with numbers 1 and 2. The answer packs its relay differently.
      const unsigned which = *byte & 0x80 ? 3 : *byte & 0x40 ? 2 : *byte & 0x20 ? 1 : 0;
      return labelled(channel(f[10]), commas(relay(which), numbers(*byte)));
    }
    case link::MsgV: {
      const auto bits = hexPair(f[10], f[11]);
      Text text = bits ? levels(static_cast<std::uint8_t>(*bits)) : asciiChars(f, 10, 12);
      for (std::size_t k = 0; k < std::size(ThresholdNames); ++k) {
        // Each threshold is two characters, volts then tenths, so '6' and '0' read "6.0 V". The
        // eight pairs fill bytes 12 to 27, which gives the 28 in requestLength.
        const std::size_t at = 12 + 2 * k;
        text = commas(text, spaced(ThresholdNames[k], volts(asciiChars(f, at, at + 1) + u"." + asciiChars(f, at + 1, at + 2))));
      }
      return text;
    }
    case link::ChannelMask: {
      const auto low = hexPair(f[10], f[11]);
      const auto high = hexPair(f[12], f[13]);
      if (!low || !high) return asciiChars(f, 10, 14);
      // The low byte is sent first: "FF0F" gives 0x0FFF, all twelve channels. Bits 12 to 15 are
      // not shown.
      const unsigned mask = *high << 8 | *low;
      Text list;
      for (unsigned i = 0; i < 12; ++i)
        if (mask & (1u << i)) list += (list.empty() ? Text() : Text(u" ")) + decimal(i + 1);
      return list.empty() ? Text(NoChannelsEnabledText) : fillIn(ChannelsEnabledPattern, {list});
    }
    case link::WndCft: {
      // Written at 255 counts for 10 V, in hundredths so that the byte shows as sent.
      const long hundredths = std::lround(f[10] * 1000.0 / 255.0);
      // Adding 100 and dropping the first digit keeps a leading zero: byte 128 gives 502
      // hundredths, 502 % 100 = 2, then "102" and "02", so the text is "5.02".
      const std::string cents = std::to_string(100 + hundredths % 100).substr(1);
      return spaced(CoefficientText, volts(decimal(static_cast<unsigned>(hundredths / 100)) + u"." + asciiText(cents)));
    }
    default:
      return {};
  }
}

// The bytes a request needs: its last index plus one.
std::size_t requestLength(std::uint8_t command, std::uint8_t op, Bytes f) {
  // These two lengths do not depend on op: a factory reset ends at its command byte, and a relay
  // request has the relay's digit at byte 9.
  if (command == link::FactoryReset) return 9;
  if (command == link::Relay) return 11;
  const bool query = op == link::OpQuery;
  switch (command) {
    case link::TelNum: return query ? 11 : 22;
    // The length byte is read only if it is there. Without it the answer is 12, more than the
    // frame has, so the frame is reported as incomplete. Three units need 12 + 6 = 18 bytes.
    case link::AlarmMsg: return query ? 11 : f.size() > 11 ? 12 + 2 * std::size_t{f[11]} : 12;
    case link::MsgSend: return query ? 11 : 13;
    case link::PWS: return query ? 10 : 14;
    case link::Alarm: return query ? 10 : 13;
    case link::MsgV: return query ? 10 : 28;
    case link::ChannelMask: return 14;
    case link::WndCft: return query ? 10 : 11;
    // Ten bytes take in byte 9, which describeRequest reads for the remaining commands.
    default: return 10;
  }
}

Text describeRequest(std::uint8_t command, Bytes f) {
  // This must come before any look at f[9], because a factory reset is only guaranteed nine bytes.
  if (command == link::FactoryReset) return FactoryResetText;
  if (command == link::Relay)
    return spaced(relay(f[9] >= '1' && f[9] <= '3' ? f[9] - '0' : 0),
                  f[10] == '_' ? RelayOnText : f[10] == 'Q' ? RelayOffText : hexByte(f[10]));
  // Shown as a query whatever its op byte holds. For the commands below, an op other than OpQuery
  // is taken as a set.
  if (command == link::ADRead) return QueryText;
  if (f[9] != link::OpQuery) return describeSet(command, f);
  switch (command) {
    case link::TelNum: return spaced(QueryText, number(f[10]));
    case link::AlarmMsg:
    case link::MsgSend: return spaced(QueryText, channel(f[10]));
    default: return QueryText;
  }
}

// --- answers ---

std::size_t answerLength(std::uint8_t command) {
  // Keep these in step with the highest fixed index describeAnswer reads for each command; too
  // small a value would let it read past the frame.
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
      // Five bytes of two digits each follow the first digit, making eleven: 01 35 00 00 00 00
      // reads 13500000000.
      for (std::size_t i = 12; i <= 16; ++i) digits += hexByte(f[i]);
      return labelled(number(f[10]), digits);
    }
    case link::Alarm:
      // Raw bytes here, where the request for the same values writes hexadecimal characters.
      return commas(spaced(CountText, decimal(f[10])), spaced(IntervalText, decimal(f[11])));
    case link::AlarmMsg:
      // At most eight units are shown, and units() stops sooner if the frame ends.
      return labelled(channel(f[10]), units(f, 11, 27));
    case link::MsgSend:
      // Bit 7 is the enabled flag here, and bits 5 and 6 hold the relay as a number: 0xA3 is
      // enabled, relay 1, numbers 1 and 2.
      return labelled(channel(f[10]),
                      commas(commas(f[11] & 0x80 ? EnabledText : DisabledText, relay((f[11] & 0x60) >> 5)), numbers(f[11])));
    case link::MsgV: {
      Text text = levels(f[10]);
      for (std::size_t k = 0; k < std::size(ThresholdNames); ++k)
        text = commas(text, spaced(ThresholdNames[k], volts(link::voltsFromByte(f[11 + k]))));
      return text;
    }
    case link::ADRead: {
      Text text;
      for (unsigned k = 0; k < 4; ++k) {
        const Text input = spaced(fillIn(AnalogPattern, {decimal(k + 1)}), volts(link::voltsFromByte(f[10 + k])));
        text = k == 0 ? input : commas(text, input);
      }
      return text;
    }
    case link::WndCft:
      return spaced(CoefficientText, volts(link::voltsFromByte(f[10])));
    case link::SoftVer:
      return fillIn(VersionPattern, {asciiChars(f, 10, 16)});
    default:
      return {};
  }
}

bool hasPreamble(Bytes f, std::size_t at) {
  // The size test comes first so that the comparison cannot run past the end of the frame.
  return f.size() >= at + link::FramePreamble.size() &&
         std::equal(link::FramePreamble.begin(), link::FramePreamble.end(), f.begin() + static_cast<std::ptrdiff_t>(at));
}

Text joined(const Text& name, const Text& words) { return words.empty() ? name : spaced(name, words); }

}  // namespace

Text describeFrame(const FrameRecord& record) {
  const Bytes f = record.frame();
  if (!hasPreamble(f, 0) || f.size() <= link::CommandIndex) return {};
  const std::uint8_t command = f[link::CommandIndex];
  // Guards the table lookup below; an unlisted command is shown by its byte in hexadecimal.
  if (command >= CommandNames.size()) return spaced(UnknownCommandName, hexByte(command));
  const Text name = CommandNames[command];
  if (record.direction == Direction::Sent) {
    // A frame that ends before the op byte gets 0, so its length can still be judged without
    // reading past it.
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
  const auto add = [&note](const char16_t* text) { note = note.empty() ? Text(text) : fillIn(RX_TR("rx", "%1；%2"), {note, text}); };
  switch (record.verdict) {
    case link::Verdict::Accepted: break;
    case link::Verdict::WrongPreamble: add(WrongPreambleText); break;
    case link::Verdict::WrongOp: add(WrongOpText); break;
    case link::Verdict::UnknownCommand: add(UnknownCommandText); break;
  }
  const Bytes f = record.frame();
  // Starts at 1 because the frame's own preamble belongs at 0. One further preamble is enough, so
  // the search stops and the note is added once.
  for (std::size_t at = 1; at < f.size(); ++at)
    if (hasPreamble(f, at)) {
      add(SeveralAnswersText);
      break;
    }
  if (record.cut) add(CutText);
  return note;
}

}  // namespace rx::traffic
