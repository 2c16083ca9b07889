/*
 * Counts a query-all down from 100; once at 73, further answers move nothing.
 */
#include "link/sequence.h"

namespace rx::link {

void Sequence::advance() {
  if (!queryAllWaiting()) return;
  answerTimeout_.setEnabled(false);
  retries = 3;
  step = static_cast<std::uint8_t>(step - 1);
  stepTimer_.setEnabled(true);
}

}  // namespace rx::link
