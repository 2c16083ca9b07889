#pragma once
// The least time a measured task can take on the line: its bytes at 10 bit times each
// at 9600 baud, the 100 ms of silence that end every frame (the module waits it
// after each request, the tool after each answer), the module's reply latency, and
// the sequence's own timer steps.
//
// The simulator sits on a pseudo-terminal, which hands it the tool's bytes at once:
// only its replies are paced. So `ms` leaves the requests' own line time out, and
// `wireMs` adds it back for a real 9600-baud wire, where the module's gap starts only
// after a request's last byte.

#include "bench/traffic.h"

namespace rx::bench {

inline constexpr double ByteMs = 10 * 1000.0 / 9600;  // start bit, 8 data bits, stop bit
inline constexpr double FrameGapMs = 100;
inline constexpr double QueryStepMs = 5;     // the query-all's step timer
inline constexpr double NumberStepMs = 200;  // a number step that sent, and the last one
inline constexpr double SkippedStepMs = 5;   // a set-all or number step that sent nothing

struct Floor {
  double ms = 0;
  double wireMs = 0;
};

// Requests answered one after another: each exchange costs the module's gap, its
// latency, the answer's bytes, the tool's gap and then stepMs before the next request
// (or the end).
Floor exchangesFloor(const Traffic& traffic, double latencyMs, double stepMs);

// The set-all's schedule: the interval before its first step, then each step's wait
// after its write (300 ms a message, 250 the channel mask, 200 the rest) or 5 ms after
// a step with nothing to write. Every write is shorter than its wait, so a wire adds
// nothing.
Floor setAllFloor(const Traffic& traffic, double firstIntervalMs);

// Five number queries 200 ms apart that wait for nothing: done when the last answer
// is in and the window is given back 200 ms after the last query, whichever is later.
Floor numberQueryFloor(const Traffic& traffic, double latencyMs);

// Five number steps: 200 ms after a number sent (and after the last step in any case),
// 5 ms after one left alone.
Floor numberSetFloor(const Traffic& traffic);

}  // namespace rx::bench
