/*
 * Builds each request in one reused buffer behind a fixed preamble, then hands it to the port and
 * reports it to the observers. writePreamble must run before the first send, since send fills the
 * buffer only from CommandIndex on.
 */
#include "link/transmitter.h"

#include <algorithm>

#include "link/frame.h"

namespace rx::link {

Transmitter::Transmitter(SerialPort& port, Clock& clock, FrameObservers& observers)
    : port_(port), clock_(clock), observers_(observers) {
  writtenConnection_ = port_.written.connect([this](std::size_t count) { taken_ += count; });
}

void Transmitter::writePreamble() {
  std::copy(FramePreamble.begin(), FramePreamble.end(), buffer_.begin());
}

void Transmitter::send(std::span<const std::uint8_t> body) {
  const std::size_t length = std::min(body.size(), buffer_.size() - CommandIndex);
  std::copy_n(body.begin(), length, buffer_.begin() + CommandIndex);
  // Set before the port check, so lastRequest gives the newest request even when the port is
  // closed.
  lastIndex_ = static_cast<std::uint8_t>(CommandIndex + length - 1);
  if (!port_.portOpen()) return;
  // Counted first: the port may say it took the bytes before output returns.
  handed_ += lastRequest().size();
  port_.output(lastRequest());
  observers_.sent(SentFrame{lastRequest(), clock_.elapsed()});
}

}  // namespace rx::link
