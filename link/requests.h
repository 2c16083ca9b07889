#pragma once
// Request builders without a payload of their own, and the queries that carry one
// code character.

#include "link/transmitter.h"
#include "platform/text.h"

namespace rx::link {

void sendFactoryReset(Transmitter& tx);
void sendPasswordQuery(Transmitter& tx);
void sendAlarmQuery(Transmitter& tx);
// Levels of the digital inputs and the analog thresholds.
void sendLevelsQuery(Transmitter& tx);
void sendAnalogRead(Transmitter& tx);
void sendCoefficientQuery(Transmitter& tx);
void sendVersionQuery(Transmitter& tx);

// The first character of code (a channel or number code) goes out as one byte.
void sendNumberQuery(Transmitter& tx, const Text& code);
void sendMessageQuery(Transmitter& tx, const Text& code);
// A channel's enable, relay and number byte.
void sendRoutingQuery(Transmitter& tx, const Text& code);

// The byte a character of an ASCII payload text goes out as.
std::uint8_t charByte(char16_t c);

}  // namespace rx::link
