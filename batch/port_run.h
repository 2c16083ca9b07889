#pragma once
// One command on one port, run by the tool's own logic: the port window connects with
// its handshake, the channel table and the number fields read and write, and the
// maintenance page asks for the version, the analog inputs, a relay or a reset. Each
// step presses the button the operator would press and waits for the tool to give its
// controls back; a message box it shows fails the port with that message.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batch/headless_boxes.h"
#include "batch/port_report.h"
#include "batch/stoppable_timers.h"
#include "config/configuration.h"
#include "platform/platform.h"
#include "tool/tool.h"

namespace rx::batch {

enum class Command { Read, Write, Diff, Version, Analog, Relay, Reset };

struct Request {
  Command command = Command::Read;
  config::Configuration file;  // Write and Diff
  bool verify = true;          // Write: read back and compare
  int relay = 1;               // Relay: 1..3
  bool relayOn = true;
};

// How a text of the tool reads in a report: as it is, or in the operator's language.
using TextShown = std::function<std::string(const Text&)>;

// The services of one port; timers and boxes are the run's own.
struct PortServices {
  TimerFactory& timers;
  SerialPort& port;
  Shell& shell;
  Clock& clock;
  Program& program;
  PortCatalogue& ports;
  TextShown shown = [](const Text& text) { return utf8(text); };
};

class PortRun {
 public:
  // listedName is the port's name in the port list (COM3); the report names it shownName.
  PortRun(std::string listedName, std::string shownName, const Request& request, PortServices services);
  PortRun(const PortRun&) = delete;
  PortRun& operator=(const PortRun&) = delete;

  void start();
  // Stops between two requests and closes the port.
  void stop(const std::string& why);

  const PortReport& report() const { return report_; }
  link::FrameObservers& frames() { return tool_.windows.link.observers; }
  bool finished() const { return report_.outcome != Outcome::Running; }
  // What the run is doing, and how far the whole run has come, 0..100.
  std::string stepCaption() const;
  int percent() const;

  Event<> stepped;   // a step began
  Event<> ended;     // the outcome is known

 private:
  struct Step {
    std::string caption;
    std::function<void()> begin;
    std::function<bool()> done;
    bool writes = false;  // its requests are writes
  };

  std::vector<Step> stepsFor(const Request& request);
  Step connect();
  Step sequence(std::string caption, Button& button);
  Step write();
  Step answer(std::string caption, Button& button, std::function<bool()> answered);
  Step relay();
  Step reset();

  void poll();
  void next();
  void begin();
  void conclude();
  void fail(const std::string& error);
  void end(Outcome outcome);
  bool lineQuiet() const;

  std::string portName_;
  Request request_;
  TextShown shown_;
  StoppableTimers timers_;
  HeadlessBoxes boxes_;
  Platform platform_;
  Tool tool_{platform_};
  std::unique_ptr<Timer> pollTimer_;
  std::unique_ptr<Timer> answerTimeout_;
  std::vector<Step> steps_;
  std::size_t current_ = 0;
  bool writing_ = false;
  int endPercent_ = 0;
  std::chrono::milliseconds startedAt_{};
  std::chrono::milliseconds quietSince_{-1};
  std::vector<Text> notes_;
  PortReport report_;
  ScopedConnection toldConnection_, sentConnection_, failedConnection_;
};

}  // namespace rx::batch
