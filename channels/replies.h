#pragma once
// The module's answers to the five reads of the alarm configuration, decoded into the
// table. Each value is set through its field, so the field's own rules run as after an
// edit (a value they reject is emptied with its message, a list or check box repacks
// its bits); no answer ever changes a colour. An answer naming no channel changes
// nothing.

#include <cstdint>

#include "link/receiver.h"

namespace rx::channels {

class ChannelTable;

// Count and interval, each byte in decimal digits.
void showAlarmReply(ChannelTable& table, const link::Frame& f);
// One channel's message: UTF-16 code units, high byte first, from byte 11 to the last
// byte received and never past byte 26; a lone last byte is dropped.
void showMessageReply(ChannelTable& table, const link::Frame& f);
// One channel's enable flag, relay and numbers, applied through showRoutingByte.
void showRoutingReply(ChannelTable& table, const link::Frame& f);
// The channel byte to row i: bit 7 enabled, bits 6..5 the relay, bits 4..0 numbers 5..1.
void showRoutingByte(ChannelTable& table, std::uint8_t routing, std::uint8_t i);
// The four DI levels (bit k of byte 10) and the eight thresholds in volts.
void showLevelsReply(ChannelTable& table, const link::Frame& f);
// The window coefficient in volts.
void showCoefficientReply(ChannelTable& table, const link::Frame& f);

}  // namespace rx::channels
