/*
 * Writes each frame as one text line to a file, to stderr or nowhere, with out_ left null when
 * logging is off.
 */
#include "sim/traffic_log.h"

#include <cerrno>
#include <system_error>

namespace rx::sim {

TrafficLog::TrafficLog(const std::string& path, Clock::time_point start) : start_(start) {
  if (path.empty()) return;
  if (path == "-") {
    out_ = stderr;
    return;
  }
  out_ = std::fopen(path.c_str(), "w");
  if (out_ == nullptr) throw std::system_error(errno, std::generic_category(), "open log " + path);
  // Only a file opened here is closed by the destructor; stderr stays open for the rest of the
  // program.
  owned_ = true;
}

TrafficLog::~TrafficLog() {
  if (owned_) std::fclose(out_);
}

void TrafficLog::frame(Direction direction, Clock::time_point at, const Bytes& bytes) {
  if (out_ == nullptr) return;
  // Fractional milliseconds: a frame 1.5 s after the start begins with "1500.0".
  const std::chrono::duration<double, std::milli> elapsed = at - start_;
  std::fprintf(out_, "%.1f %s", elapsed.count(), direction == Direction::Rx ? "rx" : "tx");
  for (std::uint8_t byte : bytes) std::fprintf(out_, " %02X", byte);
  std::fputc('\n', out_);
  // Readers tail the file while the simulator runs.
  std::fflush(out_);
}

}  // namespace rx::sim
