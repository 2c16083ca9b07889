#include "module/numbers_read.h"

#include <algorithm>
#include <memory>

#include "config/read_requests.h"
#include "config/reply_decoding.h"

namespace rx::module {

void readNumbers(Session& session, std::function<void(const NumbersRead&)> done) {
  struct Reading {
    std::function<void(const NumbersRead&)> done;
    NumbersRead result;
    int ended = 0;
  };
  auto reading = std::make_shared<Reading>(Reading{std::move(done), {}, 0});
  for (int index = 0; index < config::NumberCount; ++index) {
    session.queue.submit(config::numberRead(index), [reading, index](const link::Result& r) {
      std::optional<config::NumberReply> number;
      if (r.outcome == link::Outcome::Answered) number = config::replyNumber(r.answer);
      if (number) {
        reading->result.numbers[number->index] = number->digits;
      } else {
        reading->result.missing.push_back(index);
        // The first failure says why; a line lost or a stop outranks a silent read.
        const Failure failure = r.outcome == link::Outcome::Answered ? Failure::Malformed : failureOf(r);
        if (reading->result.failure == Failure::None || failure == Failure::LineLost || failure == Failure::Stopped)
          reading->result.failure = failure;
      }
      if (++reading->ended == config::NumberCount) {
        std::sort(reading->result.missing.begin(), reading->result.missing.end());
        reading->done(reading->result);
      }
    });
  }
}

}  // namespace rx::module
