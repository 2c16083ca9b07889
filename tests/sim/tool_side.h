#pragma once
// The tool's end of the line for tests: opens the published port as the tool
// would, writes requests and receives bytes by the tool's 100 ms rule.

#include <chrono>
#include <filesystem>
#include <vector>

#include "sim/bytes.h"
#include "sim/frame_cutter.h"

namespace rx::sim::test {

struct Arrival {
  Clock::time_point at;
  std::uint8_t byte;
};
using Arrivals = std::vector<Arrival>;

Bytes bytesOf(const Arrivals& arrivals);

class ToolSide {
 public:
  explicit ToolSide(const std::filesystem::path& port);
  ~ToolSide();
  ToolSide(const ToolSide&) = delete;
  ToolSide& operator=(const ToolSide&) = delete;

  Clock::time_point send(const Bytes& request);

  // Waits up to `limit` for a first byte, then takes bytes until the line has
  // been quiet for the frame gap; empty when nothing came.
  Arrivals receive(std::chrono::milliseconds limit = std::chrono::milliseconds(500));

  // True when the line hangs up within `limit`.
  bool hangsUp(std::chrono::milliseconds limit);

 private:
  int fd_;
};

}  // namespace rx::sim::test
