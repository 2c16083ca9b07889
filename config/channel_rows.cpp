/*
 * Converts between a channel's index, its screen row and its one-character code, and builds the
 * names the operator reads.
 */
#include "config/channel_rows.h"
#include "platform/texts.h"

namespace rx::config {

std::array<int, ChannelCount> screenOrder() {
  std::array<int, ChannelCount> order{};
  // Inverts screenRow, which must use each of 1 to 12 once: index 8 has row 6 and so lands in
  // order[5].
  for (int i = 0; i < ChannelCount; ++i) order[ChannelRows[i].screenRow - 1] = i;
  return order;
}

Text ChannelCode(int index) {
  const int n = index + 1;
  return Text(1, static_cast<char16_t>(n <= 9 ? u'0' + n : u'A' + n - 10));
}

std::optional<int> channelOfCode(std::uint8_t code) {
  for (int i = 0; i < ChannelCount; ++i)
    if (ChannelCode(i).front() == code) return i;
  return std::nullopt;
}

Text rowFieldName(int channel, std::u16string_view heading) {
  return fillIn(u"%1 %2", {ChannelRows.at(channel).caption, Text(heading)});
}

Text numberCaption(int number) { return fillIn(RX_TR("rx", "号码%1"), {Text(1, static_cast<char16_t>(u'0' + number))}); }

}  // namespace rx::config
