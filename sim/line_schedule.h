#pragma once
// Plans when each byte of a reply reaches the tool: after the reply latency,
// the fault pauses and, with pacing, one byte time (10 bits at 9600 baud) per
// byte, so the event loop never sleeps inside a write.

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include "sim/bytes.h"
#include "sim/fault_injector.h"
#include "sim/clock.h"

namespace rx::sim {

// One start bit, eight data bits, one stop bit at 9600 baud.
inline constexpr std::chrono::nanoseconds ByteTime{10'000'000'000LL / 9600};

// A dropped line hangs up the tool's side at once and loses what it has not
// read yet; the last reply gets this long to be read first.
inline constexpr std::chrono::milliseconds CloseSettle{100};

struct TimedWrite {
  Clock::time_point when;
  Bytes bytes;
  std::optional<Bytes> logged;  // the whole transmission, on its first write
  bool closeLine = false;
};

class LineSchedule {
 public:
  LineSchedule(bool pacing, Clock::duration latency) : pacing_(pacing), latency_(latency) {}

  void add(const Transmission& transmission, Clock::time_point now);
  std::optional<Clock::time_point> nextDue() const;
  std::vector<TimedWrite> takeDue(Clock::time_point now);

 private:
  bool pacing_;
  Clock::duration latency_;
  std::deque<TimedWrite> queue_;
  Clock::time_point lineFree_{};  // when the last planned byte has left
};

}  // namespace rx::sim
