#pragma once
// The request side of the link: one transmit buffer that every request goes through
// and that is handed to the port in one write.

#include <array>
#include <cstdint>
#include <span>

#include "link/frame_report.h"
#include "platform/serial_port.h"
#include "platform/services.h"

namespace rx::link {

class Transmitter {
 public:
  Transmitter(SerialPort& port, Clock& clock, FrameObservers& observers);

  // Puts the preamble at indexes 0..7, where it stays for every later request.
  void writePreamble();
  // Sends the preamble and body (command, op byte, payload) in one write and returns
  // at once. A closed port sends nothing: a request is only meaningful on an open
  // line. Bytes past the body are left from earlier requests and never sent.
  void send(std::span<const std::uint8_t> body);
  void send(std::initializer_list<std::uint8_t> body) { send(std::span(body.begin(), body.size())); }

  // The request last built, preamble included.
  std::span<const std::uint8_t> lastRequest() const {
    return std::span(buffer_.data(), std::size_t{lastIndex_} + 1);
  }

  // Bytes handed to the port since the link began, and how many of them the port has
  // taken to send: a request is out of the tool once the count taken reaches the count
  // handed after it.
  std::uint64_t bytesHanded() const { return handed_; }
  std::uint64_t bytesTaken() const { return taken_; }

 private:
  std::array<std::uint8_t, 31> buffer_{};
  std::uint8_t lastIndex_ = 0;
  std::uint64_t handed_ = 0;
  std::uint64_t taken_ = 0;
  SerialPort& port_;
  Clock& clock_;
  FrameObservers& observers_;
  ScopedConnection writtenConnection_;
};

}  // namespace rx::link
