/*
 * Puts the bytes of each kind of reply into the matching controls, with the values starting at
 * byte 10. Texts are set through the fields, so their change rules run on them too.
 */
#include "channels/replies.h"

#include <string>

#include "channels/channel_table.h"
#include "config/reply_decoding.h"
#include "link/volts.h"

namespace rx::channels {
namespace {

Text decimal(std::uint8_t b) { return asciiText(std::to_string(b)); }

}  // namespace

void showAlarmReply(ChannelTable& table, const link::Frame& f) {
  table.alarmCount.setText(decimal(f[10]));
  table.alarmInterval.setText(decimal(f[11]));
}

void showMessageReply(ChannelTable& table, const link::Frame& f) {
  const Text text = config::replyMessage(f);
  // A code that belongs to no channel is ignored.
  if (const std::optional<int> channel = config::channelOfCode(f[10]))
    table.messageFields[*channel].setText(text);
}

void showRoutingReply(ChannelTable& table, const link::Frame& f) {
  if (const std::optional<int> channel = config::channelOfCode(f[10]))
    showRoutingByte(table, f[11], static_cast<std::uint8_t>(*channel));
}

// Bit 7 is the enable box, bits 5 and 6 the relay choice, bits 0 to 4 the numbers 1 to 5. For 0xA5
// the channel is enabled, with relay 1 and numbers 1 and 3.
void showRoutingByte(ChannelTable& table, std::uint8_t routing, std::uint8_t i) {
  if (i >= config::ChannelCount) return;
  const auto bit = [routing](int n) { return routing >> n & 1; };
  table.enabledBoxes[i].setValue(bit(7));
  table.relayBoxes[i].setSelectedIndex(routing >> 5 & 0x03);
  const AlarmChannel row = table.channel(i);
  for (int k = config::NumberCount - 1; k >= 0; --k) row.numberBoxes[k]->setValue(bit(k));
}

// A set bit means high, which is choice 0, hence the swapped 0 and 1.
void showLevelsReply(ChannelTable& table, const link::Frame& f) {
  for (int k = 0; k < config::DigitalInputCount; ++k)
    table.levelBoxes[k].setSelectedIndex(f[10] >> k & 1 ? 0 : 1);
  for (int k = 0; k < config::ThresholdCount; ++k) table.thresholdFields[k].setText(link::voltsFromByte(f[11 + k]));
}

void showCoefficientReply(ChannelTable& table, const link::Frame& f) {
  table.windowCoefficient.setText(link::voltsFromByte(f[10]));
}

}  // namespace rx::channels
