#pragma once
// The handshake's read, which goes out on its own timer rather than through the request
// queue, and the byte a character of an ASCII payload goes out as.

#include <cstdint>

#include "link/transmitter.h"

namespace rx::link {

void sendAlarmQuery(Transmitter& tx);

// The byte a character of an ASCII payload text goes out as.
std::uint8_t charByte(char16_t c);

}  // namespace rx::link
