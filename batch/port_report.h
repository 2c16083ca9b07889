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

// How far a planned write got, in order. A write is sent once its last byte has left;
// one cut short was partly out when the line went or the stop came, so whether it
// arrived is not known; a confirmed one the module was read back to hold.
enum class WriteState { NotSent, Cut, Sent, Confirmed };

struct PlannedWrite {
  std::string group;  // its request, and its channel's file key: "AlarmMsg DI1", "MsgV", "TelNum 2"
  std::vector<config::FieldId> fields;
  WriteState state = WriteState::NotSent;
};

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
  // The write requests the run was to send, in their order.
  std::vector<PlannedWrite> writes;
  int writesPlanned() const { return static_cast<int>(writes.size()); }
  // Those whose last byte left, confirmed by a read-back or not.
  int writesSent() const;
  // Some but not all of the groups of the run went out.
  bool partWritten() const { return writesSent() > 0 && writesSent() < writesPlanned(); }
};

const char* outcomeName(Outcome outcome);

}  // namespace rx::batch
