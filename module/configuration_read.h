#pragma once
// Reading the module's alarm configuration: the 27 reads one after another, each
// answer decoded into a configuration. A read that goes unanswered after its sends ends
// the reading; the configuration then holds the fields that did answer. A message found
// cut short by the frame after it is asked for again with the read after it.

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

// What a caller may follow of a reading as it goes; each is optional.
struct ReadWatch {
  std::function<void(int share)> progress;  // 0..100, after each answer
  // A read went out; send 1 is its first, a higher one a resend.
  std::function<void(int read, int send)> sent;
  // A read was answered; the next goes once this returns.
  std::function<void(int read, const link::Frame& answer)> answered;
};

void readConfiguration(Session& session, ReadWatch watch, std::function<void(const ConfigurationRead&)> done);

}  // namespace rx::module
