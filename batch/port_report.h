#pragma once
// What a run did on one port: its outcome, how long it took, what differed and why it
// failed.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "config/difference.h"

namespace rx::batch {

enum class Outcome { Running, Succeeded, Failed, Stopped };

struct PortReport {
  std::string port;
  Outcome outcome = Outcome::Running;
  std::chrono::milliseconds duration{};
  std::string error;  // why it failed or stopped; empty otherwise
  // Why the port would not open, in short: "in use", "permission", "no such port",
  // "cannot open"; empty when it opened.
  std::string openRefusal;
  // Something answered, but not as the module does.
  bool answeredMalformed = false;
  // Fields that differ: the file's value first, the module's second.
  std::vector<config::FieldDifference> differences;
  // What a read found.
  std::optional<config::Configuration> configuration;
  // What the module was last read to hold, for the report's values.
  config::Configuration module;
  // What a version or analog read found, as the window shows it.
  std::string reading;
  // The firmware version, where the run read it.
  std::string firmware;
  // What the run adds to its result: what a write left alone or re-sent, how it compared.
  std::vector<std::string> notes;
  // Write requests sent, and how many the write was to send.
  int writesSent = 0;
  int writesPlanned = 0;
  // Some but not every write request reached the line.
  bool partWritten() const { return writesSent > 0 && writesSent < writesPlanned; }
};

const char* outcomeName(Outcome outcome);

}  // namespace rx::batch
