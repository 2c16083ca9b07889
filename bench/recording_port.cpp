/*
 * Passes the real port's signals on as its own and notes the traffic in both directions, so the
 * tool can use it in place of the port.
 */
#include "bench/recording_port.h"

namespace rx::bench {

RecordingPort::RecordingPort(SerialPort& port) : port_(port) {
  port_.comm.connect([this](int event) { comm(event); });
  port_.written.connect([this](std::size_t count) { written(count); });
  port_.failed.connect([this](const Text& reason) { failed(reason); });
}

void RecordingPort::output(std::span<const std::uint8_t> bytes) {
  // Stamped before the write, so time spent inside the port's output counts as after the request.
  traffic.requests.push_back({Clock::now(), {bytes.begin(), bytes.end()}});
  port_.output(bytes);
}

std::vector<std::uint8_t> RecordingPort::input() {
  std::vector<std::uint8_t> bytes = port_.input();
  const auto now = Clock::now();
  // Bytes taken in one read share one stamp.
  for (std::uint8_t byte : bytes) traffic.arrivals.push_back({now, byte});
  return bytes;
}

}  // namespace rx::bench
