#include "maintenance/requests.h"

#include "link/frame.h"
#include "link/requests.h"

namespace rx::maintenance {

using link::CommandIndex;
using link::OpIndex;
using link::PayloadIndex;

void SendPwsSet(link::Transmitter& tx, const Text& text) {
  tx.TxBuf[CommandIndex] = link::PWS;
  tx.TxBuf[OpIndex] = link::OpSet;
  for (std::size_t i = 0; i < 2; ++i) {
    const char16_t unit = text.at(i);
    tx.TxBuf[PayloadIndex + 2 * i] = static_cast<std::uint8_t>(unit >> 8);
    tx.TxBuf[PayloadIndex + 2 * i + 1] = static_cast<std::uint8_t>(unit & 0xFF);
  }
  tx.TxLast = PayloadIndex + 3;
  tx.UartSend(tx.TxLast);
}

// The relay request has no read/write byte: the relay digit sits at the op index.
void SendRelay(link::Transmitter& tx, const Text& text) {
  tx.TxBuf[CommandIndex] = link::Relay;
  tx.TxBuf[OpIndex] = link::charByte(text.at(0));
  tx.TxBuf[PayloadIndex] = link::charByte(text.at(1));
  tx.TxLast = PayloadIndex;
  tx.UartSend(tx.TxLast);
}

}  // namespace rx::maintenance
