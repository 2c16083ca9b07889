#pragma once
// Building request frames the way the tool sends them.

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "sim/bytes.h"
#include "sim/frame.h"
#include "tests/support/bytes.h"

namespace rx::sim::test {

using rx::test::append;

// The preamble, then the given bytes from index 8 on.
inline Bytes frame(std::initializer_list<std::uint8_t> body) {
  Bytes out(Preamble.begin(), Preamble.end());
  append(out, body);
  return out;
}

// Command, op byte and an ASCII payload, as most write requests go.
inline Bytes frame(std::uint8_t command, std::uint8_t op, std::string_view ascii) {
  Bytes out = frame({command, op});
  append(out, ascii);
  return out;
}

inline Bytes operator+(Bytes a, const Bytes& b) {
  append(a, b);
  return a;
}

}  // namespace rx::sim::test
