#pragma once
// One command on one port, as a script of module operations: open the port, handshake,
// then read, write, compare or service the module. Each step is an operation on the
// port's session; the report comes from their typed results.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/reconnect.h"
#include "batch/port_report.h"
#include "config/configuration.h"
#include "module/repeated_analog_read.h"
#include "module/session.h"
#include "platform/port_catalogue.h"
#include "platform/serial_port.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace rx::batch {

// Probe: the handshake alone, to see whether a module answers.
enum class Command { Read, Write, Diff, Version, Analog, Relay, Reset, Probe };

struct Request {
  Command command = Command::Read;
  config::Configuration file;  // Write and Diff
  bool verify = true;          // Write: read back and compare
  int relay = 1;               // Relay: 1..3
  bool relayOn = true;
  // Read the firmware version as the last request on the line, for the record; a
  // failure of that read leaves it unknown and does not fail the port.
  bool readFirmware = false;
  // Analog: read again and again, a read starting watchIntervalMs after the one before
  // began but never before its answer came, until stopped or, when watchCount > 0,
  // after that many readings.
  bool watch = false;
  int watchIntervalMs = 1000;
  int watchCount = 0;
  // After a lost line, how long to wait for the same device to be listed again: the
  // same adapter serial number, or the same path when the adapter has none. It is then
  // opened and handshaken; on a path alone, the module is read back where the run knows
  // it and compared first. Then the step that was cut runs again. 0: a lost line fails
  // the port.
  int reconnectWithinMs = 0;
};

// How a text of the tool reads in a report: as it is, or in the operator's language.
using TextShown = std::function<std::string(const Text&)>;

// The services of one port.
struct PortServices {
  TimerFactory& timers;
  SerialPort& port;
  Clock& clock;
  PortCatalogue& ports;
  TextShown shown = [](const Text& text) { return utf8(text); };
  // Keeps what a read found where it was asked for, before the port's verdict is told;
  // a reading that is not complete goes where it cannot take a good one's place. The
  // problem, in the operator's words, when it could not be kept.
  std::function<std::optional<std::string>(PortReport&, bool complete)> keepReading = {};
  // The ports the system lists now, for a lost device coming back; the catalogue's own
  // list when not given.
  std::function<std::vector<PortEntry>()> portsNow = {};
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
  link::FrameObservers& frames() { return session_.link.observers; }
  bool finished() const { return report_.outcome != Outcome::Running; }
  // What the run is doing, and how far the whole run has come, 0..100.
  std::string stepCaption() const;
  int percent() const;

  Event<> stepped;  // a step began
  Event<> ended;    // the outcome is known
  Event<const std::array<Text, 4>&> readingTaken;  // an analog reading, AI1 first
  Event<const std::string&> reconnected;  // the line is back after a loss: the report's note

 private:
  struct Step {
    std::string caption;
    std::function<void()> run;  // calls next() when done, or fail()
  };

  std::vector<Step> stepsFor(const Request& request);
  Step connect();
  void failOpen(int refusal);
  void handshake(std::function<void()> then);
  Step readChannels(std::string caption, config::Configuration& into);
  Step readNumbers(std::string caption, config::Configuration& into);
  Step writeChannels();
  Step writeNumbers();
  Step compare();
  Step firmware();
  void readAnalog();
  void taken(const std::array<Text, 4>& volts);

  void next();
  void progress(int within);
  void conclude();
  void fail(const std::string& error);
  void failOn(module::Failure failure, const Text& what);
  void failRefused();
  std::string lineLost() const;
  void note(const std::string& text);
  void noteUnshowableMessages(const config::Configuration& read);
  // A lost line with reconnecting asked for: the device is looked for until it is back
  // or the time is up.
  void awaitDevice();
  bool awaitingDevice() const;
  void lookForDevice();
  void resume(const PortEntry& device, app::DeviceMatch match);
  // Before the cut step runs again on a device known by its path alone: the module is
  // read back and compared with what the run read of it and does not write. False when
  // that cannot show it is the same; the port has failed then.
  bool checkModuleFirst();
  Step sameModule(std::vector<config::FieldId> fields);
  void noteReconnected();
  void end(Outcome outcome);

  std::string portName_;
  Request request_;
  PortServices services_;
  // Told before the session's queue, so the reason is known when an operation ends on it.
  ScopedConnection failedConnection_;
  Text lineLossReason_;
  module::Session session_;
  std::vector<Step> steps_;
  std::size_t current_ = 0;
  int within_ = 0;
  int endPercent_ = 0;
  std::chrono::milliseconds startedAt_{};
  // What the module held before a write, what it holds after, and what goes to it.
  config::Configuration before_, after_, wanted_;
  // Values the module held that their fields cannot, by their file keys.
  std::vector<std::string> refused_;
  PortReport report_;
  // A watch's reads, and how many readings it took.
  std::unique_ptr<module::RepeatedAnalogRead> watch_;
  ScopedConnection watchReading_;
  ScopedConnection watchEnded_;
  int readings_ = 0;
  // The device the port reaches, to know it again after a re-plug.
  PortEntry device_;
  std::unique_ptr<Timer> deviceWatch_;
  ScopedConnection deviceWatchTick_;
  std::chrono::milliseconds lostAt_{};
  // The module read back after a reconnection, and the first step of that check while it
  // runs: a check cut by another lost line starts again.
  config::Configuration readBack_;
  std::optional<std::size_t> checkFrom_;
};

}  // namespace rx::batch
