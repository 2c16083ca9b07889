#pragma once
// What a module answered to the configuration and number reads of a run, decoded from
// its frames: the raw values the report's differences give for the module.

#include <string>
#include <vector>

#include "config/configuration.h"
#include "link/frame_report.h"
#include "link/receiver.h"
#include "platform/event.h"

namespace rx::qt {

class ModuleAnswers {
 public:
  explicit ModuleAnswers(link::FrameObservers& frames);

  // The fields read so far, each as its latest answer gave it.
  const config::Configuration& configuration() const { return configuration_; }
  // Each value the module holds out of its field's range, by the field's key in the
  // configuration file: "channels.AI4_high.threshold_volts 10.0".
  const std::vector<std::string>& outOfRange() const { return outOfRange_; }

 private:
  void noteRefused(const link::Frame& frame);

  config::Configuration configuration_;
  std::vector<std::string> outOfRange_;
  ScopedConnection received_;
};

}  // namespace rx::qt
