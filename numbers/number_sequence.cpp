/*
 * Walks the numbers by timer: a pass handles one number and, while the line holds, re-arms the
 * step timer with the gap handleNumber returned. The position is kept in the shared sequence.step,
 * which counts down.
 */
#include "numbers/number_sequence.h"

namespace rx::numbers {

NumberSequence::NumberSequence(app::Windows& windows, const NumberFields& fields, Timer& stepTimer,
                               std::uint8_t firstStep)
    : windows_(windows),
      fields_(fields),
      stepTimer_(stepTimer),
      firstStep_(firstStep),
      lastStep_(static_cast<std::uint8_t>(firstStep - (NumberCount - 2))) {}

void NumberSequence::begin() {
  windows_.main.lockForSequence();
  windows_.link.sequence.step = firstStep_;
  const int gap = handleNumber(0);
  if (windows_.main.lineLoss.lost()) return;  // the window is given back already
  next(gap);
}

void NumberSequence::step() {
  std::uint8_t& seqStep = windows_.link.sequence.step;
  // The index rises as the counter falls: with firstStep_ at 10, step 10 gives index 1 and step 7,
  // the last, gives index 4.
  const int gap = handleNumber(firstStep_ + 1u - seqStep);
  // Tested after the number, since a box in handleNumber can hold this call while the line goes.
  if (windows_.main.lineLoss.lost()) return;
  if (seqStep != lastStep_) {
    --seqStep;
    next(gap);
    return;
  }
  next(EndGapMs);
  seqStep = 0;
  finish();
  windows_.portWindow.hideProgressDialog();
}

void NumberSequence::showProgress(std::size_t index) {
  if (index + 1 < NumberCount) windows_.wait.setProgress(static_cast<std::uint8_t>(20 * (index + 1)));
  if (index == 0) windows_.wait.show(&windows_.main);
}

void NumberSequence::next(int gapMs) {
  stepTimer_.setInterval(gapMs);
  stepTimer_.setEnabled(true);
}

}  // namespace rx::numbers
