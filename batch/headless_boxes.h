#pragma once
// Message boxes nobody sees: each is answered by the batch's policy and told to the
// run, which decides what the message means for its port.

#include "platform/event.h"
#include "platform/message_box.h"
#include "platform/texts.h"

namespace rx::batch {

// The port window's confirmation of normal mode.
inline constexpr char16_t NormalModePrompt[] = RX_TR("rx", "短信报警模块进入正常模式后，点“确定”按钮");
// The factory reset's question, asked only of a run that was told to reset.
inline constexpr char16_t FactoryResetPrompt[] = RX_TR("rx", "是否将短信报警模块恢复出厂参数设置？");
// After a reset: the module needs its power cycled.
inline constexpr char16_t PowerCyclePrompt[] = RX_TR("rx", "请重新给短信报警模块上电！");

class HeadlessBoxes : public MessageBox {
 public:
  // OK to the normal-mode confirmation and Yes to the reset's question (the command
  // line has confirmed both); every other box gets the answer that changes nothing.
  int show(const Text& prompt, int flags, const Text& title) override;

  // Every box but the normal-mode confirmation.
  Event<const Text&> told;
};

}  // namespace rx::batch
