/*
 * Answers every box with IdOk at once and keeps unexpected prompts for the session to check.
 */
#include "bench/operator_boxes.h"

namespace rx::bench {

int OperatorBoxes::show(const Text& prompt, int, const Text&) {
  if (prompt == NormalModePrompt) {
    confirmedAt = Clock::now();
    return IdOk;
  }
  unexpected.push_back(prompt);
  return IdOk;
}

}  // namespace rx::bench
