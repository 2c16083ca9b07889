/*
 * Recognises the fixed opening of a request and builds the matching ten-byte opening of a reply.
 */
#include "sim/frame.h"

#include <algorithm>

namespace rx::sim {

bool hasEnvelope(std::span<const std::uint8_t> frame) {
  // The size test must come first, or std::equal could read past a short frame.
  return frame.size() > CommandAt && std::equal(Preamble.begin(), Preamble.end(), frame.begin());
}

Bytes replyHead(std::uint8_t command) {
  Bytes head(Preamble.begin(), Preamble.end());
  head.push_back(command);
  head.push_back(OpRead);
  return head;
}

}  // namespace rx::sim
