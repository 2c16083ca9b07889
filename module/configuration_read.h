#pragma once
// Reading the module's alarm configuration: the 27 reads one after another, each
// answer decoded into a configuration. A read that goes unanswered after its sends ends
// the reading; the configuration then holds the fields that did answer.

#include <functional>

#include "config/configuration.h"
#include "module/session.h"

namespace rx::module {

struct ConfigurationRead {
  config::Configuration configuration;
  Failure failure = Failure::None;
  int failedRead = -1;  // the read that failed (config::configurationReadName)
};

// progress is told the share done, 0..100, after each answer.
void readConfiguration(Session& session, std::function<void(int)> progress,
                       std::function<void(const ConfigurationRead&)> done);

}  // namespace rx::module
