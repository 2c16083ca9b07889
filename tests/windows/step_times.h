// Times the steps of a chain of 5 ms timer starts, as the request queue chains them, so a
// test can judge the loop by its typical step. A sum of wall times measures the machine's
// load as much as the loop; the median step does not move with a few steps a busy machine
// delays, yet it is 15.6 ms when the loop falls back to the system's default tick.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace rx::win32 {

class StepTimes {
 public:
  using Clock = std::chrono::steady_clock;

  void start() { last_ = Clock::now(); }
  void step() {
    const auto now = Clock::now();
    steps_.push_back(now - last_);
    last_ = now;
  }

  std::chrono::duration<double, std::milli> median() const {
    std::vector<Clock::duration> sorted = steps_;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    return sorted[sorted.size() / 2];
  }
  std::chrono::duration<double, std::milli> shortest() const { return *std::min_element(steps_.begin(), steps_.end()); }

 private:
  Clock::time_point last_;
  std::vector<Clock::duration> steps_;
};

}  // namespace rx::win32
