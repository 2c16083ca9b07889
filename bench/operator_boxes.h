#pragma once
// The operator at the benchmark's message boxes: confirms the one box the tool is
// expected to show, at once, noting when; any other box is a fault of the run.

#include <optional>
#include <vector>

#include "bench/traffic.h"
#include "platform/message_box.h"

namespace rx::bench {

class OperatorBoxes : public MessageBox {
 public:
  // The connect command's request to put the module into normal mode.
  static constexpr const char16_t* NormalModePrompt = u"短信报警模块进入正常模式后，点“确定”按钮";

  int show(const Text& prompt, int flags, const Text& title) override;

  std::optional<Clock::time_point> confirmedAt;
  std::vector<Text> unexpected;
};

}  // namespace rx::bench
