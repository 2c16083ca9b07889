#pragma once
// --trace: every frame sent and received on every port as the traffic log's text line,
// after the name of its port: "COM3\t14:41:02.123\t+105\t发送\t1F 2F ... 03 03\tAlarm 查询\t".
// The milliseconds since the frame before count on each port alone.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/frame_report.h"
#include "traffic/recorder.h"

namespace rx::batch {

class FrameTrace {
 public:
  // Lines go to write, without their line end.
  FrameTrace(std::function<void(const std::string& line)> write, traffic::WallClock wallClock)
      : write_(std::move(write)), wallClock_(std::move(wallClock)) {}

  // Traces every frame of the port from now on.
  void follow(const std::string& port, link::FrameObservers& frames);

 private:
  struct PortTrace {
    PortTrace(link::FrameObservers& frames, traffic::WallClock wallClock) : recorder(frames, std::move(wallClock)) {}
    traffic::Recorder recorder;
    ScopedConnection recorded;
  };

  std::function<void(const std::string&)> write_;
  traffic::WallClock wallClock_;
  std::vector<std::unique_ptr<PortTrace>> ports_;
};

}  // namespace rx::batch
