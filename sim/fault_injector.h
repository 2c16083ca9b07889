#pragma once
// Turns the protocol core's answer to a frame into what actually goes on the
// line once the configured faults have had their way.

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "sim/bytes.h"
#include "sim/fault_options.h"
#include "sim/module.h"

namespace rx::sim {

struct Piece {
  std::chrono::milliseconds pauseBefore{0};
  Bytes bytes;
};

struct Transmission {
  std::vector<Piece> pieces;  // empty: nothing is sent
  bool closeLine = false;     // drop the line once the pieces are out
};

class FaultInjector {
 public:
  explicit FaultInjector(FaultOptions options) : options_(options) {}

  Transmission respond(std::span<const std::uint8_t> request, const Outcome& outcome);

 private:
  Bytes replyFor(std::span<const std::uint8_t> request, const Outcome& outcome) const;
  bool suppressed();
  bool stalled() const;
  Bytes distort(Bytes reply) const;
  std::vector<Piece> cut(const Bytes& line) const;

  FaultOptions options_;
  unsigned frames_ = 0;
  unsigned replies_ = 0;
};

}  // namespace rx::sim
