#include "numbers/number_set.h"

#include <string>

#include "module/numbers_write.h"
#include "numbers/number_check.h"
#include "numbers/number_query.h"
#include "platform/texts.h"

namespace rx::numbers {
namespace {

config::FieldId numberField(std::size_t index) { return config::alarmNumberField(static_cast<int>(index)); }

}  // namespace

NumberSet::NumberSet(app::Windows& windows, const NumberFields& fields, NumberMarks& marks)
    : windows_(windows), fields_(fields), marks_(marks) {}

bool NumberSet::changed(std::size_t index) const { return marks_.marked(numberField(index)); }

bool NumberSet::changedAndEmpty(std::size_t index) const { return changed(index) && fields_[index]->text().empty(); }

void NumberSet::start() {
  bool anyChanged = false;
  for (std::size_t i = 0; i < NumberCount; ++i) anyChanged = anyChanged || changed(i);
  // Nothing to send: say so, and offer what an operator moving down a row of modules wants.
  if (!anyChanged) {
    if (msgBox(windows_.main.platform.boxes, RX_TR("rx", "没有更改的号码需要写入模块。是否将显示的全部号码写入模块？"),
               MbYesNo | MbQuestion) != IdYes)
      return;
    for (std::size_t i = 0; i < NumberCount; ++i) marks_.setMarked(numberField(i), true);
  }
  bool anyChangedAndEmpty = false;
  for (std::size_t i = 0; i < NumberCount; ++i) anyChangedAndEmpty = anyChangedAndEmpty || changedAndEmpty(i);
  if (anyChangedAndEmpty) {
    const int answer = msgBox(windows_.main.platform.boxes,
                              RX_TR("rx", "号码存在未设定的电话号码，若采用默认的电话号码“13500000000”。"),
                              MbYesNo | MbExclamation, RX_TR("rx", "警告！"));
    if (answer != IdYes) return;
  }
  windows_.main.lockForSequence();
  // Each number is taken as its turn comes: the default goes into an emptied field
  // there, and a box refusing one holds the write until it is closed.
  sent_.reset();
  const auto turn = [this](int index) {
    // A turn comes once the write before it has held the line to its end: what went
    // then has arrived.
    unmarkSent();
    const auto i = static_cast<std::size_t>(index);
    TextBox& field = *fields_[i];
    if (changedAndEmpty(i)) field.setText(DefaultNumber);
    showNumberProgress(windows_, index);
    module::NumberTurn turn;
    if (changed(i) && acceptNumber(windows_.main.platform.boxes, numberCode(i) + field.text())) {
      turn = {module::NumberTurn::Write, utf8(field.text())};
      sent_.set(i);
    } else if (changed(i)) {
      turn = {module::NumberTurn::Refuse, {}};
    }
    if (i + 1 == NumberCount) windows_.portWindow.hideProgressDialog();
    return turn;
  };
  module::writeNumbers(windows_.session, turn, [this](const module::NumbersWrite& written) {
    if (written.failure == module::Failure::None) unmarkSent();
    sent_.reset();
    if (written.failure == module::Failure::LineLost) return;  // the line loss lists what is still marked
    // Every mark goes, refused numbers' too.
    for (std::size_t i = 0; i < NumberCount; ++i) marks_.setMarked(numberField(i), false);
    module::whenLineFree(windows_.session, [this](module::Failure) { windows_.main.unlock(); });
  });
}

void NumberSet::unmarkSent() {
  for (std::size_t i = 0; i < NumberCount; ++i)
    if (sent_.test(i)) {
      marks_.learn(numberField(i));
      marks_.setMarked(numberField(i), false);
    }
  sent_.reset();
}

void NumberSet::keepUnsent(std::vector<Text>& unsent) {
  for (std::size_t i = 0; i < NumberCount; ++i)
    if (changed(i)) unsent.push_back(fillIn(RX_TR("rx", "号码%1"), {asciiText(std::to_string(i + 1))}));
}

}  // namespace rx::numbers
