/*
 * Splits the measured time of a task into delays by walking its requests, replies and dispatches
 * in step, the i-th of each belonging to one exchange. Each part is an actual interval less what
 * the line or a timer needs for it, so a part can come out negative.
 */
#include "bench/breakdown.h"

#include <algorithm>

#include "bench/floor.h"

namespace rx::bench {
namespace {

// One request is under way at a time in these tasks: the first one the module has at
// or after a write is that write's.
Clock::time_point arrivalAtModule(const Traffic& traffic, Clock::time_point request) {
  // The search needs atModule in ascending order. With no arrival found, the write's own time
  // stands in, which makes its writeDelay 0 and moves the wait into moduleLate.
  const auto found = std::lower_bound(traffic.atModule.begin(), traffic.atModule.end(), request);
  return found == traffic.atModule.end() ? request : *found;
}

}  // namespace

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

Breakdown exchangesBreakdown(const Traffic& traffic, Clock::time_point start, Clock::time_point end, double latencyMs,
                             double stepMs) {
  const std::vector<Reply> replies = traffic.replies();
  // The shortest list sets the count, so i is valid in all three and an exchange without its reply
  // or dispatch is left out.
  const std::size_t count = std::min({traffic.requests.size(), replies.size(), traffic.dispatches.size()});
  Breakdown parts;
  parts.exchanges = static_cast<int>(count);
  if (count == 0) return parts;
  parts.toFirstRequest = millisecondsBetween(start, traffic.requests.front().at);
  for (std::size_t i = 0; i < count; ++i) {
    const Reply& reply = replies[i];
    const Clock::time_point dispatched = traffic.dispatches[i];
    const Clock::time_point next = i + 1 < traffic.requests.size() ? traffic.requests[i + 1].at : end;
    const Clock::time_point atModule = arrivalAtModule(traffic, traffic.requests[i].at);
    parts.writeDelay += millisecondsBetween(traffic.requests[i].at, atModule);
    // With a latency of 5 ms the allowance is 100 + 5 + 1.04 = 106.04 ms, so a first byte 108 ms
    // after arrival adds about 1.96.
    parts.moduleLate += millisecondsBetween(atModule, reply.first) - (FrameGapMs + latencyMs + ByteMs);
    // The first byte's time is already allowed for in moduleLate, hence one byte less: 10 bytes
    // are allowed 9.375 ms.
    parts.replyStretch += millisecondsBetween(reply.first, reply.last) - static_cast<double>(reply.bytes - 1) * ByteMs;
    parts.gapLate += millisecondsBetween(reply.last, dispatched) - FrameGapMs;
    parts.stepLate += millisecondsBetween(dispatched, next) - stepMs;
  }
  return parts;
}

}  // namespace rx::bench
