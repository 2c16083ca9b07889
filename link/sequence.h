#pragma once
// The step counter the multi-step exchanges share, and the query-all's move to its next
// step once an answer has come.

#include <cstdint>

#include "platform/timer.h"

namespace rx::link {

// Steps of the query-all; the set-all and the number sequences use other ranges.
inline constexpr std::uint8_t QueryAllFirstStep = 100;
inline constexpr std::uint8_t QueryAllLastStep = 74;

class Sequence {
 public:
  // answerTimeout is the query-all's 1600 ms timer, stepTimer the 5 ms one.
  Sequence(Timer& answerTimeout, Timer& stepTimer) : answerTimeout_(answerTimeout), stepTimer_(stepTimer) {}

  std::uint8_t step = 0;
  std::uint8_t retries = 0;

  bool queryAllWaiting() const { return step >= QueryAllLastStep && step <= QueryAllFirstStep; }

  // Stops the answer time-out, re-arms the retries, lowers the step and starts the
  // step timer. Only a query-all waits for answers: outside its steps an answer moves
  // nothing, so a late or unasked answer can neither skip a step of the set-all or the
  // number sequences nor take the counter below 0.
  void advance();

 private:
  Timer& answerTimeout_;
  Timer& stepTimer_;
};

}  // namespace rx::link
