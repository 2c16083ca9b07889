#pragma once
// The simulated module on a pseudo-terminal: the protocol core behind the
// frame cutter, the fault injector and the paced line, driven by one poll
// loop that runs on its own thread (start/stop) or on the caller's (open/run).
// One object serves one run.

#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "sim/fault_injector.h"
#include "sim/frame_cutter.h"
#include "sim/line_schedule.h"
#include "sim/module.h"
#include "sim/port_publication.h"
#include "sim/pty_line.h"
#include "sim/sim_options.h"
#include "sim/traffic_log.h"
#include "sim/wake_pipe.h"

namespace rx::sim {

class Simulator {
 public:
  explicit Simulator(SimOptions options);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Opens the line, publishes the port, writes the first state file. Throws on failure.
  void open();
  // Serves the line until requestStop() or until the line is closed by a fault.
  void run();

  void start();  // open(), then run() on a thread
  // Ends the loop, joins the thread, unpublishes the port; rethrows what ended the loop.
  void stop();
  void requestStop() noexcept;  // async-signal-safe

  const std::string& slavePath() const { return slavePath_; }
  const std::string& portName() const { return portName_; }
  const std::filesystem::path& portLink() const { return portLink_; }
  bool lineClosed() const { return lineClosed_; }

  ModuleState state() const;
  void setState(const ModuleState& state);

 private:
  bool waitForEvents();
  void readLine();
  void handleFrame(const ReceivedFrame& frame);
  void send(const TimedWrite& write);
  void closeLine();
  void publishStateLocked() const;

  SimOptions options_;
  WakePipe wake_;
  FrameCutter cutter_;
  FaultInjector faults_;
  LineSchedule schedule_;
  mutable std::mutex mutex_;  // guards module_ and the state file
  Module module_;
  std::unique_ptr<PtyLine> line_;
  std::unique_ptr<PortPublication> publication_;
  std::unique_ptr<TrafficLog> log_;
  std::string slavePath_;
  std::string portName_;
  std::filesystem::path portLink_;
  std::atomic<bool> lineClosed_{false};
  std::thread thread_;
  std::exception_ptr failure_;
};

}  // namespace rx::sim
