#include "maintenance/requests.h"

#include "link/frame.h"
#include "link/requests.h"

namespace rx::maintenance {

void SendPwsSet(link::Transmitter& tx, const Text& text) {
  const char16_t first = text.at(0);
  const char16_t second = text.at(1);
  tx.send({link::PWS, link::OpSet, static_cast<std::uint8_t>(first >> 8),
           static_cast<std::uint8_t>(first & 0xFF), static_cast<std::uint8_t>(second >> 8),
           static_cast<std::uint8_t>(second & 0xFF)});
}

// The relay request has no read/write byte: the relay digit sits at the op index.
void SendRelay(link::Transmitter& tx, const Text& text) {
  tx.send({link::Relay, link::charByte(text.at(0)), link::charByte(text.at(1))});
}

}  // namespace rx::maintenance
