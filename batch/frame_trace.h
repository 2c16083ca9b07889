#pragma once
// --trace: every frame sent and received on every port, one line each, with its time:
// "1234 COM3 tx 1F 2F ... 03 03"; a received frame the envelope check refused says why.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "link/frame_report.h"

namespace rx::batch {

class FrameTrace {
 public:
  // Lines go to write; times count from start.
  FrameTrace(std::function<void(const std::string& line)> write, std::chrono::milliseconds start)
      : write_(std::move(write)), start_(start) {}

  // Traces every frame of the port from now on.
  void follow(const std::string& port, link::FrameObservers& frames);

 private:
  std::function<void(const std::string&)> write_;
  std::chrono::milliseconds start_;
  std::vector<ScopedConnection> connections_;
};

}  // namespace rx::batch
