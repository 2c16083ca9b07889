#pragma once
// The step counter the multi-step exchanges share, and the dispatcher's hook that moves
// the query-all on after each of its answers.

#include <cstdint>

#include "platform/timer.h"

namespace rx::link {

// Steps of the query-all; the set-all and the number sequences use other ranges.
inline constexpr std::uint8_t QueryAllFirstStep = 100;
inline constexpr std::uint8_t QueryAllLastStep = 74;

class Sequence {
 public:
  // answerTimeout is the query-all's 1600 ms timer, step the 5 ms one.
  Sequence(Timer& answerTimeout, Timer& step) : answerTimeout_(answerTimeout), step_(step) {}

  std::uint8_t SeqStep = 0;
  std::uint8_t SeqRetry = 0;

  bool queryAllWaiting() const {
    return SeqStep >= QueryAllLastStep && SeqStep <= QueryAllFirstStep;
  }

  // Stops the answer time-out, re-arms the retries, lowers the step and starts the
  // step timer. Only a query-all waits for answers: outside its steps an answer moves
  // nothing, so a late or unasked answer can neither skip a step of the set-all or the
  // number sequences nor take the counter below 0.
  void AdvanceSequence();

 private:
  Timer& answerTimeout_;
  Timer& step_;
};

}  // namespace rx::link
