/*
 * Wires the frame's buttons to the query and the write, and converts between the fields and a
 * Configuration. Both buttons act only on a ready line. Query and write share one marks object, so
 * starting a query also drops the change marks a write would go by.
 */
#include "numbers/numbers.h"

#include <string>

#include "numbers/entry_rules.h"
#include "platform/texts.h"

namespace rx::numbers {

// fields() and marks can be passed on here because members are built in declaration order: the
// text boxes and marks come before query_ and set_.
Numbers::Numbers(app::Windows& windows)
    : numbersFrame(&windows.main.tabs, RX_TR("rx", "号码设置")),
      windows_(windows),
      query_(windows, fields(), marks),
      set_(windows, fields(), marks) {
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
    query_.start([this] { queryEnded(); });
  });
  setNumbersButton.click.connect([this] {
    if (windows_.main.lineLoss.lineReady()) set_.start();
  });
  windows.main.lineLoss.stopping.connect([this](std::vector<Text>& unsent) { set_.keepUnsent(unsent); });
  // Another module may be on the line now: the numbers shown are not known to be in it.
  windows.portWindow.linked.connect([this] { marks.forgetAll(); });
}

config::Configuration Numbers::shown() {
  config::Configuration shown;
  for (std::size_t n = 0; n < NumberCount; ++n) {
    const std::string digits = utf8(numberFields[n].text());
    // A number that is unknown or incomplete is not put into the result: a known field now reading
    // 138 is left out.
    if (marks.known(config::alarmNumberField(static_cast<int>(n))) && config::isAlarmNumber(digits))
      shown.alarmNumbers[n] = digits;
  }
  return shown;
}

void Numbers::enter(const config::Configuration& configuration) {
  for (std::size_t n = 0; n < NumberCount; ++n) {
    if (!configuration.alarmNumbers[n]) continue;
    // A number the module is known to hold already stays unmarked: nothing to send.
    const config::FieldId id = config::alarmNumberField(static_cast<int>(n));
    // Equal text alone is not enough to skip: in an unknown or already marked field the same
    // digits are still marked for sending.
    if (marks.known(id) && !marks.marked(id) && numberFields[n].text() == asciiText(*configuration.alarmNumbers[n]))
      continue;
    numberFields[n].setText(asciiText(*configuration.alarmNumbers[n]));
    // Marked explicitly, since setText raises no change when the field already shows these digits.
    marks.setMarked(config::alarmNumberField(static_cast<int>(n)), true);
  }
}

}  // namespace rx::numbers
