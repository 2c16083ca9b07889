#pragma once
// The request side of the link: one transmit buffer that every request builder fills
// and hands to the port in one write.

#include <array>
#include <cstdint>

#include "platform/serial_port.h"

namespace rx::link {

class Transmitter {
 public:
  explicit Transmitter(SerialPort& port) : port_(port) {}

  // Index 0..7 hold the preamble once FrameHead has run; a shorter request overwrites
  // only its own indexes, so bytes past TxLast are left from earlier requests.
  std::array<std::uint8_t, 31> TxBuf{};
  std::uint8_t TxLast = 0;

  void FrameHead();
  // Writes TxBuf[0..txLast] to the port in one call and returns at once. A closed port
  // sends nothing: a request is only meaningful on an open line.
  void UartSend(std::uint8_t txLast);

 private:
  SerialPort& port_;
};

}  // namespace rx::link
