#include "numbers/numbers.h"

#include <utility>

#include "link/frame.h"
#include "numbers/entry_rules.h"
#include "numbers/telnum_answer.h"
#include "platform/texts.h"

namespace rx::numbers {

Numbers::Numbers(app::Windows& windows)
    : numbersFrame(&windows.main.tabs, RX_TR("rx", "号码设置")),
      Timer2(windows.main.platform.timers.createTimer(500, false)),
      windows_(windows),
      query_(windows, fields(), *Timer2),
      set_(windows, fields(), *Timer2) {
  setNumbersButton.setToolTip(RX_TR("rx", "仅设置选中的号码！"));
  MessageBox& boxes = windows.main.platform.boxes;
  for (TextBox* field : {&Text2, &Text3, &Text4, &Text5}) applyEntryRules(*field, boxes, RX_TR("rx", "请输入数字符！"));
  applyEntryRules(Text6, boxes, RX_TR("rx", "请输入数字！"));

  queryNumbersButton.click.connect([this] {
    if (!windows_.main.lineLoss.lineReady()) return;
    querying_ = true;
    query_.start();
  });
  setNumbersButton.click.connect([this] {
    if (windows_.main.lineLoss.lineReady()) set_.start();
  });
  Timer2->tick.connect([this] { Timer2_Tick(); });
  windows.main.lineLoss.stopping.connect([this](std::vector<Text>& unsent) {
    Timer2->setEnabled(false);
    set_.keepUnsent(unsent);
  });
  windows.link.receiver.setHandler(link::TelNum,
                             [this](const link::Frame& frame) { UartRec_TelNum(frame, fields()); });
}

void Numbers::Timer2_Tick() {
  Timer2->setEnabled(false);
  const std::uint8_t step = windows_.link.sequence.step;
  if (query_.owns(step))
    query_.step();
  else if (set_.owns(step))
    set_.step();
  else {
    windows_.main.unlock();  // step 0 (or any other): the sequence is over
    if (std::exchange(querying_, false)) queryEnded();
  }
}

}  // namespace rx::numbers
