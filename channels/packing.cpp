// The packers of the values the write requests carry, read from the controls.

#include "channels/channel_table.h"

namespace rx::channels {
namespace {

bool checked(const CheckBox& box) { return box.value() == 1; }

// By relay choice: none, relay 1..3.
constexpr std::array<std::uint8_t, 4> RelayCodes{0x00, 0x20, 0x40, 0x80};
constexpr std::size_t HighLevel = 0;

}  // namespace

// Bit k is set when input k + 1 is high: DI1 and DI3 high give 0x05. A list without a selection
// counts as low.
void ChannelTable::packLevelBits() {
  levelBits = 0;
  for (int k = 0; k < config::DigitalInputCount; ++k)
    if (levelBoxes[k].selectedIndex() == HighLevel) levelBits |= static_cast<std::uint8_t>(1 << k);
}

// A list without a selection leaves the channel's earlier relay bits as they were.
void ChannelTable::packRelayBits() {
  for (int i = 0; i < config::ChannelCount; ++i)
    if (const std::optional<std::size_t> relay = relayBoxes[i].selectedIndex()) relayBits[i] = RelayCodes.at(*relay);
}

void ChannelTable::packNumberBits() {
  for (int i = 0; i < config::ChannelCount; ++i) {
    const AlarmChannel row = channel(i);
    std::uint8_t bits = 0;
    for (int k = 0; k < config::NumberCount; ++k)
      if (checked(*row.numberBoxes[k])) bits |= static_cast<std::uint8_t>(1 << k);
    numberBits[i] = bits;
  }
}

// Bit i stands for channel i, so twelve channels need the 16-bit value.
void ChannelTable::packEnableBits() {
  enableBits = 0;
  for (int i = 0; i < config::ChannelCount; ++i)
    if (checked(enabledBoxes[i])) enableBits |= static_cast<std::uint16_t>(1 << i);
}

// Adding works like an or, because the relay codes use bits 5 to 7 and the numbers bits 0 to 4:
// relay 2 with numbers 1 and 3 gives 0x40 + 0x05 = 0x45.
std::uint8_t ChannelTable::routingByte(int i) const {
  return static_cast<std::uint8_t>(relayBits.at(i) + numberBits.at(i));
}

}  // namespace rx::channels
