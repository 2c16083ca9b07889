#pragma once
// What a module answered to the configuration and number reads of a run, decoded from
// its frames: the raw values the report's differences give for the module.

#include "config/configuration.h"
#include "link/frame_report.h"
#include "platform/event.h"

namespace rx::qt {

class ModuleAnswers {
 public:
  explicit ModuleAnswers(link::FrameObservers& frames);

  // The fields read so far, each as its latest answer gave it.
  const config::Configuration& configuration() const { return configuration_; }

 private:
  config::Configuration configuration_;
  ScopedConnection received_;
};

}  // namespace rx::qt
