/*
 * Picks an answer by the prompt first and, for prompts it does not know, by the buttons offered.
 */
#include "batch/headless_boxes.h"

namespace rx::batch {

int HeadlessBoxes::show(const Text& prompt, int flags, const Text&) {
  if (prompt == NormalModePrompt) return IdOk;
  told(prompt);
  if (prompt == FactoryResetPrompt) return IdYes;
  // The low four bits of the flags hold the button set; icon and default-button bits are masked
  // off.
  const int buttons = flags & 0x0F;
  if (buttons == MbYesNo) return IdNo;
  return buttons == MbOkCancel ? IdCancel : IdOk;
}

}  // namespace rx::batch
