/*
 * Plays the tool's end of the serial line, sending requests and timing the replies. send() returns
 * the moment before its write and receive() stamps the bytes of each read with one time, so tests
 * can subtract the two. receive() waits up to its limit for the first byte, then returns once
 * FrameGap passes with nothing new.
 */
#include "tests/sim/tool_side.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace rx::sim::test {

namespace {

int remainingMs(Clock::time_point until) {
  // Rounded up, since rounding down would let poll time out, and receive() give up, just before
  // the deadline.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

Bytes bytesOf(const Arrivals& arrivals) {
  Bytes bytes;
  for (const Arrival& a : arrivals) bytes.push_back(a.byte);
  return bytes;
}

ToolSide::ToolSide(const std::filesystem::path& port) : fd_(::open(port.c_str(), O_RDWR | O_NOCTTY)) {
  if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "open " + port.string());
}

ToolSide::~ToolSide() { ::close(fd_); }

Clock::time_point ToolSide::send(const Bytes& request) {
  const auto at = Clock::now();
  if (::write(fd_, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
    throw std::system_error(errno, std::generic_category(), "write request");
  }
  return at;
}

Arrivals ToolSide::receive(std::chrono::milliseconds limit) {
  Arrivals arrivals;
  Clock::time_point until = Clock::now() + limit;
  for (;;) {
    pollfd pfd{fd_, POLLIN, 0};
    if (::poll(&pfd, 1, remainingMs(until)) <= 0 || !(pfd.revents & POLLIN)) return arrivals;
    std::uint8_t buffer[256];
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got <= 0) return arrivals;
    const auto now = Clock::now();
    for (ssize_t i = 0; i < got; ++i) arrivals.push_back({now, buffer[i]});
    until = now + FrameGap;
  }
}

bool ToolSide::hangsUp(std::chrono::milliseconds limit) {
  pollfd pfd{fd_, POLLIN, 0};
  if (::poll(&pfd, 1, static_cast<int>(limit.count())) <= 0) return false;
  std::uint8_t byte;
  const ssize_t got = ::read(fd_, &byte, 1);
  // A closed far side can show up as POLLHUP, as end of file or as EIO, so each of them counts. A
  // data byte that was waiting is consumed by the check.
  return (pfd.revents & POLLHUP) != 0 || got == 0 || (got < 0 && errno == EIO);
}

}  // namespace rx::sim::test
