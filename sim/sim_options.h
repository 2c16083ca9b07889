#pragma once
// Everything that shapes one simulator run.

#include <chrono>
#include <filesystem>
#include <string>

#include "sim/factory_defaults.h"
#include "sim/fault_options.h"
#include "sim/module_state.h"

namespace rx::sim {

struct SimOptions {
  int portNumber = 1;                         // published as COM<n>
  std::chrono::milliseconds latency{5};       // from the end of a request to the reply
  bool pacing = true;                         // bytes leave at 9600 baud 8N1
  FaultOptions faults;
  std::string logPath;                        // traffic log; "" none, "-" stderr
  std::filesystem::path stateFile;            // rewritten after every applied write
  ModuleState initialState = factoryDefaults();

  bool operator==(const SimOptions&) const = default;
};

}  // namespace rx::sim
