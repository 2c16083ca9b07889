#include "numbers/number_set.h"

#include <algorithm>
#include <string>

#include "numbers/set_tel_num.h"
#include "platform/texts.h"

namespace rx::numbers {
namespace {

bool changed(const TextBox& field) { return field.colour() == ChangedColour; }
bool changedAndEmpty(const TextBox* field) { return changed(*field) && field->text().empty(); }

}  // namespace

void NumberSet::start() {
  if (std::any_of(fields_.begin(), fields_.end(), changedAndEmpty)) {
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
  if (changedAndEmpty(&field)) field.setText(DefaultNumber);
  showProgress(index);
  const Text TelNumText = numberCode(index) + field.text();
  if (!changed(field)) return UnchangedGapMs;
  if (SetTelNum(windows_.link.transmitter, windows_.main.platform.boxes, TelNumText) &&
      !windows_.main.lineLoss.lost())
    sent_.set(index);
  return TestedGapMs;
}

void NumberSet::finish() {
  for (TextBox* field : fields_) field->setColour(UnchangedColour);
  sent_.reset();
}

void NumberSet::keepUnsent(std::vector<Text>& unsent) {
  for (std::size_t i = 0; i < NumberCount; ++i) {
    TextBox& field = *fields_[i];
    if (sent_.test(i))
      field.setColour(UnchangedColour);
    else if (changed(field)) {
      unsent.push_back(fillIn(RX_TR("rx", "号码%1"), {asciiText(std::to_string(i + 1))}));
    }
  }
  sent_.reset();
}

}  // namespace rx::numbers
