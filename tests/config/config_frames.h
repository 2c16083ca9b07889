#pragma once
// Received frames for the configuration's tests, built as the module sends them.

#include <algorithm>

#include "link/receiver.h"
#include "tests/support/fake_serial_port.h"

namespace rx::test {

// A reply as received into an empty buffer: preamble, command, op 3, payload.
inline link::Frame receivedFrame(std::uint8_t command, const Bytes& payload) {
  const Bytes bytes = replyFrame(command, payload);
  link::Frame frame;
  std::copy(bytes.begin(), bytes.end(), frame.bytes.begin());
  frame.count = static_cast<std::uint8_t>(bytes.size());
  return frame;
}

}  // namespace rx::test
