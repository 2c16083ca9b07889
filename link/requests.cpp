#include "link/requests.h"

#include "link/frame.h"

namespace rx::link {

std::uint8_t charByte(char16_t c) {
  // Payload texts hold ASCII only; anything else has no one-byte form and goes as '?'.
  return c < 0x80 ? static_cast<std::uint8_t>(c) : static_cast<std::uint8_t>('?');
}

void sendAlarmQuery(Transmitter& tx) { tx.send({Alarm, OpQuery}); }

}  // namespace rx::link
