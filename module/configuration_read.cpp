#include "module/configuration_read.h"

#include <array>
#include <memory>

#include "config/read_requests.h"
#include "config/reply_decoding.h"

namespace rx::module {
namespace {

// A module that cuts a message this often is not taken at its word.
constexpr int CutAnswersTaken = 3;

struct Reading {
  Session& session;
  ReadWatch watch;
  std::function<void(const ConfigurationRead&)> done;
  ConfigurationRead result;
  std::array<int, config::ConfigurationReadCount> cuts{};
  config::Configuration beforeLast;  // before the last answer was taken
};

void readFrom(const std::shared_ptr<Reading>& reading, int index) {
  if (index == config::ConfigurationReadCount) {
    reading->done(reading->result);
    return;
  }
  link::Request request = config::configurationRead(index);
  if (reading->watch.sent) request.sent = [reading, index](int send) { reading->watch.sent(index, send); };
  reading->session.queue.submit(std::move(request), [reading, index](const link::Result& r) {
    if (r.earlierCut && index > 0) {
      // The read before was answered with part of its reply, and the rest may have
      // joined this answer: neither is taken, and both are asked again.
      reading->result.configuration = reading->beforeLast;
      if (r.outcome == link::Outcome::Answered) {
        if (++reading->cuts[index - 1] < CutAnswersTaken) return readFrom(reading, index - 1);
        reading->result.failure = Failure::Malformed;
        reading->result.failedRead = index - 1;
        reading->done(reading->result);
        return;
      }
    }
    if (r.outcome != link::Outcome::Answered) {
      reading->result.failure = failureOf(r);
      reading->result.failedRead = index;
      reading->done(reading->result);
      return;
    }
    reading->beforeLast = reading->result.configuration;
    config::applyReply(reading->result.configuration, r.answer);
    for (config::RefusedValue& value : config::refusedValues(reading->result.configuration, r.answer))
      reading->result.refused.push_back(std::move(value));
    if (reading->watch.answered) reading->watch.answered(index, r.answer);
    if (reading->watch.progress) reading->watch.progress((index + 1) * 100 / config::ConfigurationReadCount);
    readFrom(reading, index + 1);
  });
}

}  // namespace

void readConfiguration(Session& session, ReadWatch watch, std::function<void(const ConfigurationRead&)> done) {
  readFrom(std::make_shared<Reading>(Reading{session, std::move(watch), std::move(done), {}, {}, {}}), 0);
}

}  // namespace rx::module
