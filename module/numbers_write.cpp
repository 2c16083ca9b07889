/*
 * Handles one number at a time: ask turn, queue a request, and let its completion start the next.
 * The pending completion holds the shared Writing, which keeps the callbacks and the result alive
 * between steps.
 */
#include "module/numbers_write.h"

#include <memory>

#include "config/channel_rows.h"
#include "config/read_requests.h"
#include "config/write_frames.h"
#include "module/configuration_write.h"

namespace rx::module {
namespace {

struct Writing {
  Session& session;
  std::function<NumberTurn(int)> turn;
  std::function<void(const NumbersWrite&)> done;
  NumbersWrite result;
};

void writeFrom(const std::shared_ptr<Writing>& writing, int index) {
  if (index == config::NumberCount) {
    writing->done(writing->result);
    return;
  }
  // Asked only after the number before has ended without failure, so a decision can rest on how
  // that one went.
  const NumberTurn turn = writing->turn(index);
  std::optional<config::FrameBytes> frame;
  // A scratch configuration carries just this number to the frame builder. Refuse and Skip leave
  // frame empty, so their request only waits.
  if (turn.kind == NumberTurn::Write) {
    config::Configuration number;
    number.alarmNumbers.at(index) = turn.digits;
    frame = config::alarmNumberWriteFrame(number, index);
  }
  const bool tested = turn.kind != NumberTurn::Skip;
  const bool last = index + 1 == config::NumberCount;
  // A skip at index 1 holds SkippedStepMs, but a skip at index 4 holds NumberPaceMs.
  const int holdMs = tested || last ? config::NumberPaceMs : config::SkippedStepMs;
  writing->session.queue.submit(writeRequest(frame, holdMs), [writing, index, tested](const link::Result& r) {
    NumbersWrite& result = writing->result;
    const Failure failure = failureOf(r);
    if (tested) listOf(departureOf(r), result.written, result.cut, result.notWritten).push_back(index);
    if (failure != Failure::None && result.failure == Failure::None) result.failure = failure;
    // A lost line or a stop ends the write: the numbers after it never had their turn.
    if (failure != Failure::None)
      writing->done(result);
    else
      writeFrom(writing, index + 1);
  });
}

}  // namespace

void writeNumbers(Session& session, std::function<NumberTurn(int)> turn, std::function<void(const NumbersWrite&)> done) {
  writeFrom(std::make_shared<Writing>(Writing{session, std::move(turn), std::move(done), {}}), 0);
}

}  // namespace rx::module
