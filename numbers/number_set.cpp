#include "numbers/number_set.h"

#include <string>

#include "numbers/set_tel_num.h"
#include "platform/texts.h"

namespace rx::numbers {
namespace {

config::FieldId numberField(std::size_t index) { return config::alarmNumberField(static_cast<int>(index)); }

}  // namespace

bool NumberSet::changed(std::size_t index) const { return marks_.marked(numberField(index)); }

bool NumberSet::changedAndEmpty(std::size_t index) const { return changed(index) && fields_[index]->text().empty(); }

void NumberSet::start() {
  bool anyChangedAndEmpty = false;
  for (std::size_t i = 0; i < NumberCount; ++i) anyChangedAndEmpty = anyChangedAndEmpty || changedAndEmpty(i);
  if (anyChangedAndEmpty) {
    const int answer = msgBox(windows_.main.platform.boxes,
                              RX_TR("rx", "号码存在未设定的电话号码，若采用默认的电话号码“13500000000”。"),
                              MbYesNo | MbExclamation, RX_TR("rx", "警告！"));
    if (answer != IdYes) return;
  }
  sent_.reset();
  begin();
}

int NumberSet::handleNumber(std::size_t index) {
  TextBox& field = *fields_[index];
  if (changedAndEmpty(index)) field.setText(DefaultNumber);
  showProgress(index);
  const Text request = numberCode(index) + field.text();
  if (!changed(index)) return UnchangedGapMs;
  if (checkAndSendNumber(windows_.link.transmitter, windows_.main.platform.boxes, request) && !windows_.main.lineLoss.lost()) {
    sent_.set(index);
    marks_.learn(numberField(index));
  }
  return TestedGapMs;
}

void NumberSet::finish() {
  for (std::size_t i = 0; i < NumberCount; ++i) marks_.setMarked(numberField(i), false);
  sent_.reset();
}

void NumberSet::keepUnsent(std::vector<Text>& unsent) {
  for (std::size_t i = 0; i < NumberCount; ++i) {
    if (sent_.test(i))
      marks_.setMarked(numberField(i), false);
    else if (changed(i)) {
      unsent.push_back(fillIn(RX_TR("rx", "号码%1"), {asciiText(std::to_string(i + 1))}));
    }
  }
  sent_.reset();
}

}  // namespace rx::numbers
