#include "link/sequence.h"

namespace rx::link {

void Sequence::AdvanceSequence() {
  if (!queryAllWaiting()) return;
  answerTimeout_.setEnabled(false);
  SeqRetry = 3;
  SeqStep = static_cast<std::uint8_t>(SeqStep - 1);
  step_.setEnabled(true);
}

}  // namespace rx::link
