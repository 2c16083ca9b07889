#pragma once
// Where the time of an exchange-driven task went beyond its floor, summed over its
// exchanges. The parts add up to the measured time less the floor (ms).

#include "bench/traffic.h"

namespace rx::bench {

struct Breakdown {
  int exchanges = 0;
  double toFirstRequest = 0;  // from the start to the tool's first write
  double writeDelay = 0;      // the tool's write to the request in full at the module
  double moduleLate = 0;      // request at the module to first answer byte, beyond gap, latency and one byte
  double replyStretch = 0;    // first to last answer byte, beyond the paced byte times
  double gapLate = 0;         // last answer byte to its dispatch done, beyond the 100 ms gap
  double stepLate = 0;        // dispatch done to the next write (or the end), beyond the step
};

Breakdown exchangesBreakdown(const Traffic& traffic, Clock::time_point start, Clock::time_point end, double latencyMs,
                             double stepMs);

double millisecondsBetween(Clock::time_point from, Clock::time_point to);

}  // namespace rx::bench
