#include "numbers/numbers.h"

#include <string>
#include <utility>

#include "link/frame.h"
#include "numbers/entry_rules.h"
#include "numbers/telnum_answer.h"
#include "platform/texts.h"

namespace rx::numbers {

Numbers::Numbers(app::Windows& windows)
    : numbersFrame(&windows.main.tabs, RX_TR("rx", "号码设置")),
      stepTimer(windows.main.platform.timers.createTimer(500, false)),
      windows_(windows),
      query_(windows, fields(), marks, *stepTimer),
      set_(windows, fields(), marks, *stepTimer) {
  setNumbersButton.setToolTip(RX_TR("rx", "仅设置选中的号码！"));
  MessageBox& boxes = windows.main.platform.boxes;
  for (std::size_t n = 0; n < NumberCount; ++n) marks.add(config::alarmNumberField(static_cast<int>(n)), &numberFields[n]);
  const auto marker = [this](std::size_t n) {
    return [this, n] { marks.setMarked(config::alarmNumberField(static_cast<int>(n)), true); };
  };
  for (std::size_t n = 0; n + 1 < NumberCount; ++n)
    applyEntryRules(numberFields[n], boxes, RX_TR("rx", "请输入数字符！"), marker(n));
  applyEntryRules(numberFields[NumberCount - 1], boxes, RX_TR("rx", "请输入数字！"), marker(NumberCount - 1));

  queryNumbersButton.click.connect([this] {
    if (!windows_.main.lineLoss.lineReady()) return;
    querying_ = true;
    query_.start();
  });
  setNumbersButton.click.connect([this] {
    if (windows_.main.lineLoss.lineReady()) set_.start();
  });
  stepTimer->tick.connect([this] { stepElapsed(); });
  windows.main.lineLoss.stopping.connect([this](std::vector<Text>& unsent) {
    stepTimer->setEnabled(false);
    set_.keepUnsent(unsent);
  });
  windows.link.receiver.setHandler(link::TelNum, [this](const link::Frame& frame) { showNumberReply(frame, fields(), marks); });
}

void Numbers::stepElapsed() {
  stepTimer->setEnabled(false);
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

config::Configuration Numbers::shown() {
  config::Configuration shown;
  for (std::size_t n = 0; n < NumberCount; ++n) {
    const std::string digits = utf8(numberFields[n].text());
    if (marks.known(config::alarmNumberField(static_cast<int>(n))) && config::isAlarmNumber(digits))
      shown.alarmNumbers[n] = digits;
  }
  return shown;
}

void Numbers::enter(const config::Configuration& configuration) {
  for (std::size_t n = 0; n < NumberCount; ++n) {
    if (!configuration.alarmNumbers[n]) continue;
    numberFields[n].setText(asciiText(*configuration.alarmNumbers[n]));
    marks.setMarked(config::alarmNumberField(static_cast<int>(n)), true);
  }
}

}  // namespace rx::numbers
