#pragma once
// Reading the module's alarm configuration: the 27 reads one after another, each
// answer decoded into a configuration. A read that goes unanswered after its sends ends
// the reading; the configuration then holds the fields that did answer.

#include <functional>

#include <vector>

#include "config/configuration.h"
#include "config/reply_decoding.h"
#include "module/session.h"

namespace rx::module {

struct ConfigurationRead {
  config::Configuration configuration;
  Failure failure = Failure::None;
  int failedRead = -1;  // the read that failed (config::configurationReadName)
  // Values the module holds that their fields cannot: left unknown in configuration.
  std::vector<config::RefusedValue> refused;
};

// progress is told the share done, 0..100, after each answer.
void readConfiguration(Session& session, std::function<void(int)> progress,
                       std::function<void(const ConfigurationRead&)> done);

}  // namespace rx::module
