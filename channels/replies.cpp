#include "channels/replies.h"

#include <algorithm>
#include <string>

#include "channels/channel_table.h"
#include "link/volts.h"

namespace rx::channels {
namespace {

constexpr std::size_t MessageFirstByte = 11;
constexpr std::size_t MessageLastByte = 26;  // eight code units at most
constexpr char16_t ReplacementCharacter = u'\uFFFD';

Text decimal(std::uint8_t b) { return asciiText(std::to_string(b)); }

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A control character and a surrogate without its other half can be neither shown nor
// typed: a text field would cut the text at U+0000, refuse a control character, or drop
// the lone half, and the next write of the
// field would then carry something else than the screen showed. Each is shown as
// U+FFFD instead, which the field holds, shows and writes back like any character. A
// whole surrogate pair is one character and stays as it came.
Text showable(Text units) {
  for (std::size_t k = 0; k < units.size(); ++k) {
    const char16_t unit = units[k];
    if (isHighSurrogate(unit) && k + 1 < units.size() && isLowSurrogate(units[k + 1])) {
      ++k;
      continue;
    }
    if (isControlCharacter(unit) || isHighSurrogate(unit) || isLowSurrogate(unit)) units[k] = ReplacementCharacter;
  }
  return units;
}

Text messageUnits(const link::Frame& f) {
  // The frame carries no length: the text runs to the last byte received.
  const int last = std::min<int>(MessageLastByte, f.count - 1);
  Text units;
  for (int p = MessageFirstByte; p + 1 <= last; p += 2)
    units.push_back(static_cast<char16_t>(f[p] << 8 | f[p + 1]));
  return units;
}

}  // namespace

void UartRec_Alarm(ChannelTable& table, const link::Frame& f) {
  table.alarmCount.setText(decimal(f[10]));
  table.alarmInterval.setText(decimal(f[11]));
}

void UartRec_AlarmMsg(ChannelTable& table, const link::Frame& f) {
  const Text text = showable(messageUnits(f));
  if (const std::optional<int> channel = channelOfCode(f[10]))
    table.Message[*channel].setText(text);
}

void UartRec_MsgSend(ChannelTable& table, const link::Frame& f) {
  if (const std::optional<int> channel = channelOfCode(f[10]))
    MsgSend(table, f[11], static_cast<std::uint8_t>(*channel));
}

void MsgSend(ChannelTable& table, std::uint8_t bData, std::uint8_t i) {
  if (i >= ChannelCount) return;
  const auto bit = [bData](int n) { return bData >> n & 1; };
  table.enabledBoxes[i].setValue(bit(7));
  table.relayBoxes[i].setText(RelayChoices[bData >> 5 & 0x03]);
  const AlarmChannel row = table.channel(i);
  for (int k = NumberCount - 1; k >= 0; --k) row.Numbers[k]->setValue(bit(k));
}

void UartRec_MsgV(ChannelTable& table, const link::Frame& f) {
  for (int k = 0; k < DigitalInputCount; ++k)
    table.Combo1[k].setText(f[10] >> k & 1 ? LevelHigh : LevelLow);
  for (int k = 0; k < ThresholdCount; ++k) table.Threshold[k].setText(link::voltsFromByte(f[11 + k]));
}

void UartRec_WndCft(ChannelTable& table, const link::Frame& f) {
  table.windowCoefficient.setText(link::voltsFromByte(f[10]));
}

}  // namespace rx::channels
