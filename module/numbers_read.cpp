/*
 * Queues all the reads at once and lets their completions fill one shared result. Every end
 * counts, good or bad, and the last one calls done.
 */
#include "module/numbers_read.h"

#include <algorithm>
#include <memory>

#include "config/read_requests.h"
#include "config/reply_decoding.h"

namespace rx::module {

void readNumbers(Session& session, NumbersWatch watch, std::function<void(const NumbersRead&)> done) {
  struct Reading {
    NumbersWatch watch;
    std::function<void(const NumbersRead&)> done;
    NumbersRead result;
    int ended = 0;
  };
  auto reading = std::make_shared<Reading>(Reading{std::move(watch), std::move(done), {}, 0});
  for (int index = 0; index < config::NumberCount; ++index) {
    link::Request request = config::numberRead(index);
    if (reading->watch.sent) request.sent = [reading, index](int send) { reading->watch.sent(index, send); };
    session.queue.submit(std::move(request), [reading, index](const link::Result& r) {
      std::optional<config::NumberReply> number;
      // An answer that does not decode leaves number empty and is handled below as a missing,
      // malformed one.
      if (r.outcome == link::Outcome::Answered) number = config::replyNumber(r.answer);
      if (number) {
        // Filed under the index the answer itself carries, not the one this read asked for.
        reading->result.numbers[number->index] = number->digits;
        if (reading->watch.arrived) reading->watch.arrived(static_cast<int>(number->index), number->digits);
      } else {
        reading->result.missing.push_back(index);
        // The first failure says why; a line lost or a stop outranks a silent read.
        const Failure failure = r.outcome == link::Outcome::Answered ? Failure::Malformed : failureOf(r);
        // NoAnswer, then Malformed, then LineLost gives LineLost: the second does not replace the
        // first, the third does.
        if (reading->result.failure == Failure::None || failure == Failure::LineLost || failure == Failure::Stopped)
          reading->result.failure = failure;
      }
      if (++reading->ended == config::NumberCount) {
        // Reads may end in another order than they were sent, so the indexes are put in order
        // before done sees them.
        std::sort(reading->result.missing.begin(), reading->result.missing.end());
        reading->done(reading->result);
      }
    });
  }
}

}  // namespace rx::module
