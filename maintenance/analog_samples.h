#pragma once
// The analog readings a live reading took, oldest first: what the chart draws and what
// is saved as CSV.

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "module/single_requests.h"
#include "platform/event.h"
#include "platform/text.h"

namespace rx::maintenance {

struct AnalogSample {
  std::chrono::milliseconds at;  // on the steady clock
  Text time;                     // module::analogTime, for the file
  module::AnalogBytes raw;
};

// A raw byte as volts to draw: b × 10 / 256, unrounded.
double volts(std::uint8_t raw);

class AnalogSamples {
 public:
  // A day at one reading a second; older readings go first.
  static constexpr std::size_t Kept = 24 * 60 * 60;

  void add(AnalogSample sample);
  const std::deque<AnalogSample>& all() const { return samples_; }
  bool empty() const { return samples_.empty(); }

  // The chart's time axis: seconds since the first reading ever taken, so a point keeps
  // its place when older ones are dropped.
  double secondsOf(const AnalogSample& sample) const;
  // The last `span` up to the newest reading; from 0 while less than that was taken.
  std::pair<double, double> shownSeconds(std::chrono::milliseconds span) const;

  // The header line, then a line a reading: time, AI1..AI4 in volts with one decimal.
  std::string csv() const;

  Event<> added;

 private:
  std::deque<AnalogSample> samples_;
  std::optional<std::chrono::milliseconds> origin_;
};

}  // namespace rx::maintenance
