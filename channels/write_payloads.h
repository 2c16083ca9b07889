#pragma once
// The payloads of the write requests, built from the table as it stands. Building
// first writes the defaults into empty fields that have one ("3" count, "5" interval,
// "0.0" threshold), where the operator sees them. A field that then holds no value its
// request can carry (an empty window coefficient, a lone "." as a threshold) gives no
// payload: a request is sent right or not at all.

#include <cstdint>
#include <optional>

#include "channels/write_groups.h"
#include "platform/controls.h"

namespace rx::channels {

class ChannelTable;

std::optional<Text> alarmPayload(ChannelTable& table);
std::optional<Text> messagePayload(ChannelTable& table, int channel);
Text routingPayload(const ChannelTable& table, int channel);
std::optional<Text> levelsPayload(ChannelTable& table);
Text enablePayload(const ChannelTable& table);
std::optional<std::uint8_t> coefficientPayload(ChannelTable& table);

// The first field a request reads that holds no value it can carry, an empty field
// with a default counting as that default; nullptr when the request can be built.
// Writes nothing.
TextBox* unsendableField(ChannelTable& table, WriteRequest request, int channel);
// Builds the request's payload and sends it; false, with nothing sent, when there is
// no payload.
bool sendWrite(ChannelTable& table, WriteRequest request, int channel);

}  // namespace rx::channels
