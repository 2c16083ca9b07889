// The packers of the values the write requests carry, read from the controls.
#include <utility>

#include "channels/channel_table.h"

namespace rx::channels {
namespace {

bool checked(const CheckBox& box) { return box.value() == 1; }

// Compared in this order; the write encodes relay 3 as 0x80.
constexpr std::array<std::pair<const char16_t*, std::uint8_t>, 4> RelayCodes{
    {{RelayChoices[0], 0x00},
     {RelayChoices[3], 0x80},
     {RelayChoices[2], 0x40},
     {RelayChoices[1], 0x20}}};

}  // namespace

void ChannelTable::PackLevelBits() {
  LevelBits = 0;
  for (int k = 0; k < DigitalInputCount; ++k)
    if (Combo1[k].text() == LevelHigh) LevelBits |= static_cast<std::uint8_t>(1 << k);
}

void ChannelTable::PackRelayBits() {
  for (int i = 0; i < ChannelCount; ++i) {
    for (const auto& [text, bits] : RelayCodes) {
      if (relayBoxes[i].text() == text) {
        RelayBits[i] = bits;
        break;
      }
    }
  }
}

void ChannelTable::PackNumberBits() {
  for (int i = 0; i < ChannelCount; ++i) {
    const AlarmChannel row = channel(i);
    std::uint8_t bits = 0;
    for (int k = 0; k < NumberCount; ++k)
      if (checked(*row.Numbers[k])) bits |= static_cast<std::uint8_t>(1 << k);
    NumberBits[i] = bits;
  }
}

void ChannelTable::PackEnableBits() {
  EnableBits = 0;
  for (int i = 0; i < ChannelCount; ++i)
    if (checked(enabledBoxes[i])) EnableBits |= static_cast<std::uint16_t>(1 << i);
}

std::uint8_t ChannelTable::ChannelByte(int i) const {
  return static_cast<std::uint8_t>(RelayBits.at(i) + NumberBits.at(i));
}

}  // namespace rx::channels
