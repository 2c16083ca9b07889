#include "module/configuration_read.h"

#include <memory>

#include "config/read_requests.h"
#include "config/reply_decoding.h"

namespace rx::module {
namespace {

struct Reading {
  Session& session;
  ReadWatch watch;
  std::function<void(const ConfigurationRead&)> done;
  ConfigurationRead result;
};

void readFrom(const std::shared_ptr<Reading>& reading, int index) {
  if (index == config::ConfigurationReadCount) {
    reading->done(reading->result);
    return;
  }
  link::Request request = config::configurationRead(index);
  if (reading->watch.sent) request.sent = [reading, index](int send) { reading->watch.sent(index, send); };
  reading->session.queue.submit(std::move(request), [reading, index](const link::Result& r) {
    if (r.outcome != link::Outcome::Answered) {
      reading->result.failure = failureOf(r);
      reading->result.failedRead = index;
      reading->done(reading->result);
      return;
    }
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
  readFrom(std::make_shared<Reading>(Reading{session, std::move(watch), std::move(done), {}}), 0);
}

}  // namespace rx::module
