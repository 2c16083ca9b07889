#pragma once
// What the two number sequences share: a run of step timer ticks on the shared step
// counter, one number a step, in the order 1 to 5, under the Wait dialog. Number 1 goes
// with the button's click, numbers 2 to 5 with the ticks at the sequence's four steps;
// after number 5 the counter goes to 0 and the next tick gives the window back.

#include <cstddef>
#include <cstdint>

#include "app/windows.h"
#include "numbers/number_fields.h"
#include "platform/timer.h"

namespace rx::numbers {

class NumberSequence {
 public:
  // From the last number to the window given back.
  static constexpr int EndGapMs = 200;

  bool owns(std::uint8_t step) const { return step >= lastStep_ && step <= firstStep_; }
  // A step timer tick at one of its steps.
  void step();

 protected:
  // firstStep handles number 2, lastStep (firstStep - 3) number 5.
  NumberSequence(app::Windows& windows, const NumberFields& fields, NumberMarks& marks, Timer& stepTimer,
                 std::uint8_t firstStep);
  ~NumberSequence() = default;

  // Locks the window and handles number 1.
  void begin();
  // The bar shows 20, 40, 60 and 80 as numbers 1 to 4 go; number 5 leaves it. Number 1
  // also shows Wait over the main window, without the handshake's self-advancing bar
  // (the handshake shows it with its animation instead).
  void showProgress(std::size_t index);

  // Handles one number; returns the gap before the next step. A box shown here holds
  // the sequence: the step timer starts again only once it returns.
  virtual int handleNumber(std::size_t index) = 0;
  // Runs after number 5, before the Wait dialog closes.
  virtual void finish() {}

  app::Windows& windows_;
  const NumberFields fields_;
  NumberMarks& marks_;

 private:
  void next(int gapMs);

  Timer& stepTimer_;
  const std::uint8_t firstStep_;
  const std::uint8_t lastStep_;
};

}  // namespace rx::numbers
