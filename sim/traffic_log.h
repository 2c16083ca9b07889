#pragma once
// One line per frame on the line: milliseconds since start, rx (from the tool)
// or tx (to the tool), and the bytes in hex.

#include <cstdio>
#include <string>

#include "sim/bytes.h"
#include "sim/clock.h"

namespace rx::sim {

enum class Direction { Rx, Tx };

class TrafficLog {
 public:
  // An empty path logs nothing; "-" logs to stderr. Throws if the file cannot be opened.
  TrafficLog(const std::string& path, Clock::time_point start);
  ~TrafficLog();
  TrafficLog(const TrafficLog&) = delete;
  TrafficLog& operator=(const TrafficLog&) = delete;

  void frame(Direction direction, Clock::time_point at, const Bytes& bytes);

 private:
  std::FILE* out_ = nullptr;
  bool owned_ = false;
  Clock::time_point start_;
};

}  // namespace rx::sim
