#pragma once
// The six requests that write the alarm configuration into the module. Each takes its
// payload as built from the table and sends command, OpSet and payload. No reply is
// awaited.

#include <cstdint>

#include "link/transmitter.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace rx::channels {

// Count digit and two interval digits. Any other length: a message, nothing sent.
void sendAlarmWrite(link::Transmitter& tx, MessageBox& boxes, const Text& text);
// Channel code, the message's length n as one digit 0..8, then the message: on the
// wire the length as a binary byte and each code unit high byte first.
void sendMessageWrite(link::Transmitter& tx, const Text& text);
// Channel code and routingByte in two hexadecimal digits.
void sendRoutingWrite(link::Transmitter& tx, const Text& text);
// levelBits in hexadecimal, then the eight thresholds in two decimal digits each.
void sendLevelsWrite(link::Transmitter& tx, const Text& text);
// enableBits in four hexadecimal digits, high byte first; the wire takes the low
// byte's digits first.
void sendEnableWrite(link::Transmitter& tx, const Text& text);
// The window coefficient byte itself.
void sendCoefficientWrite(link::Transmitter& tx, std::uint8_t b);

}  // namespace rx::channels
