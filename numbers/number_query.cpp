/*
 * Reads the numbers from the module and shows the progress. start clears the fields and marks,
 * locks the main window and hands module::readNumbers two watchers: one moves the Wait dialog as
 * reads go out, the other fills a field as its answer comes. Unless the line is lost, the closing
 * callback waits for a free line, names what is missing in one box, then unlocks and tells the
 * caller.
 */
#include "numbers/number_query.h"

#include <string>
#include <vector>

#include "module/numbers_read.h"
#include "platform/text_list.h"
#include "platform/texts.h"

namespace rx::numbers {

void showNumberProgress(app::Windows& windows, int index) {
  if (index + 1 < static_cast<int>(NumberCount)) windows.wait.setProgress(static_cast<std::uint8_t>(20 * (index + 1)));
  if (index == 0) windows.wait.show(&windows.main);
}

NumberQuery::NumberQuery(app::Windows& windows, const NumberFields& fields, NumberMarks& marks)
    : windows_(windows), fields_(fields), marks_(marks) {}

void NumberQuery::start(std::function<void()> ended) {
  for (TextBox* field : fields_) field->setText({});
  // Emptying a field that held text raises its change event, so the marks are cleared afterwards:
  // a mark set by a change handler does not survive.
  marks_.markAll(false);
  marks_.forgetAll();
  windows_.main.lockForSequence();
  module::NumbersWatch watch;
  watch.sent = [this](int index, int send) {
    if (send > 1) {
      windows_.wait.noteResend();
      return;
    }
    showNumberProgress(windows_, index);
    if (index + 1 == static_cast<int>(NumberCount)) windows_.portWindow.hideProgressDialog();
  };
  watch.arrived = [this](int index, const std::string& digits) {
    // Known before it shows, for whoever watches the field change.
    marks_.learn(config::alarmNumberField(index));
    fields_[static_cast<std::size_t>(index)]->setText(asciiText(digits));
  };
  module::readNumbers(windows_.session, std::move(watch), [this, ended](const module::NumbersRead& read) {
    if (read.failure == module::Failure::LineLost) return;  // the line loss gives the window back
    // missing is copied into the callback, which may run after read has gone.
    module::whenLineFree(windows_.session, [this, ended, missing = read.missing](module::Failure) {
      if (!missing.empty()) {
        std::vector<Text> names;
        for (int index : missing) names.push_back(fillIn(RX_TR("rx", "号码%1"), {asciiText(std::to_string(index + 1))}));
        msgBox(windows_.main.platform.boxes,
               fillIn(RX_TR("rx", "以下号码未能从模块读取：%1\n请确认连接后重新点“查询号码”。"), {listed(names)}),
               MbExclamation, RX_TR("rx", "警告！"));
      }
      windows_.main.unlock();
      ended();
    });
  });
}

}  // namespace rx::numbers
