#pragma once
// The set-all's writes as sent, so that a module which acknowledges a write by sending
// it back under the answer's op byte is known for what it does. Such an echo has the
// dispatcher's answer envelope but the write's layout: decoded as the answer to a read
// it would put the write's digits into the table (an echoed MsgSend write clears its
// channel's enable box before the ChannelMask write reads it), so it is not decoded.

#include <cstdint>
#include <vector>

#include "link/receiver.h"
#include "link/transmitter.h"

namespace rx::channels {

class WriteEchoes {
 public:
  // The request just sent.
  void remember(const link::Transmitter& tx);
  // A new sequence begins: answers from now on are answers.
  void forget() { writes_.clear(); }
  // The frame begins with a remembered write, byte for byte but for its op byte.
  bool echoes(const link::Frame& f) const;

 private:
  std::vector<std::vector<std::uint8_t>> writes_;
};

}  // namespace rx::channels
