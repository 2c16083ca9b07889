#pragma once
// One run of the measured tasks: the simulated module on a pseudo-terminal, and the
// tool's logic with its Qt windows (offscreen will do), Qt timers and QSerialPort, as
// the program has them; only the message boxes are answered by the benchmark and the
// serial port is tapped to record the traffic. Each task starts the way the operator
// would, with a press of its button, and runs on the real event loop until the tool is
// done. A run that does not do its work stops with an exception.

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>

#include "bench/breakdown.h"
#include "bench/event_wait.h"
#include "bench/floor.h"
#include "bench/operator_boxes.h"
#include "bench/recording_port.h"
#include "qt/qt_platform.h"
#include "qt/tool_view.h"
#include "sim/simulator.h"
#include "tool/tool.h"

namespace rx::bench {

struct Measurement {
  double ms = 0;
  Floor floor;
  std::optional<Breakdown> breakdown;
};

class Session {
 public:
  // The module answers after latency and logs its traffic to moduleLog.
  // With trafficWindow the traffic log is open, scrolling to every frame as it comes.
  Session(std::chrono::milliseconds latency, std::filesystem::path moduleLog, bool trafficWindow);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // From the operator's OK on the normal-mode box to the main window shown.
  Measurement handshake();
  // From the click to the window given back, with the module holding state.
  Measurement queryAll(const sim::ModuleState& state);
  // New messages in the table and every field marked, then from the click to the window
  // given back.
  Measurement setAll();
  // From the click to the window given back and the five numbers in, whichever is later.
  Measurement numberQuery();
  // The five numbers entered and marked, then from the click to the window given back.
  Measurement numberSet(const std::array<Text, 5>& numbers);

 private:
  void sawTabChange();
  // Clears what the last task left, then presses as the operator; returns the start.
  Clock::time_point press(Button& button);
  Measurement exchanges(Clock::time_point start, Clock::time_point end, double stepMs);
  Clock::time_point waitForUnlock(const char* task, std::chrono::milliseconds timeout);
  void expectNoBoxes(const char* task);

  double latencyMs_;
  std::filesystem::path moduleLog_;
  Clock::time_point moduleLogStart_;
  sim::Simulator module_;
  qt::QtPlatform services_;
  RecordingPort port_{services_.port};
  OperatorBoxes boxes_;
  Platform platform_{services_.timers,  port_,          boxes_, services_.shell, services_.clock,
                     services_.program, services_.ports};
  Tool tool_{platform_};
  qt::ToolView views_{tool_};
  EventWait wait_;

  bool tabEnabled_ = true;
  std::optional<Clock::time_point> unlockedAt_;
  std::optional<Clock::time_point> mainShownAt_;
  std::optional<Clock::time_point> numberChangedAt_;
};

}  // namespace rx::bench
