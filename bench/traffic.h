#pragma once
// What crossed the line during one measurement, stamped when the tool handed it over
// or took it in, and when the tool's end-of-frame gap dispatched each answer.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rx::bench {

using Clock = std::chrono::steady_clock;

struct Request {
  Clock::time_point at;
  std::vector<std::uint8_t> bytes;
};

struct Arrival {
  Clock::time_point at;
  std::uint8_t byte;
};

// The answer bytes of one reply, as the tool read them.
struct Reply {
  Clock::time_point first;
  Clock::time_point last;
  std::size_t bytes = 0;
};

struct Traffic {
  std::vector<Request> requests;
  std::vector<Clock::time_point> atModule;  // each request in full at the module
  std::vector<Arrival> arrivals;
  std::vector<Clock::time_point> dispatches;  // the gap timer's ticks, once handled

  void clear();
  // The arrivals cut into replies at every silence a paced reply never has.
  std::vector<Reply> replies() const;
  std::size_t requestBytes() const;
};

}  // namespace rx::bench
