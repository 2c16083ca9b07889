#include "link/transmitter.h"

#include <algorithm>
#include <span>

#include "link/frame.h"

namespace rx::link {

void Transmitter::FrameHead() {
  std::copy(FramePreamble.begin(), FramePreamble.end(), TxBuf.begin());
}

void Transmitter::UartSend(std::uint8_t txLast) {
  if (!port_.portOpen()) return;
  const std::size_t length = std::min<std::size_t>(txLast, TxBuf.size() - 1) + 1;
  port_.output(std::span<const std::uint8_t>(TxBuf.data(), length));
}

}  // namespace rx::link
