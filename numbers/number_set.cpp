#include "numbers/number_set.h"

#include <algorithm>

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
  begin();
}

int NumberSet::handleNumber(std::size_t index) {
  TextBox& field = *fields_[index];
  if (changedAndEmpty(&field)) field.setText(DefaultNumber);
  showProgress(index);
  const Text TelNumText = numberCode(index) + field.text();
  if (!changed(field)) return UnchangedGapMs;
  SetTelNum(windows_.link.transmitter, windows_.main.platform.boxes, TelNumText);
  return TestedGapMs;
}

void NumberSet::finish() {
  for (TextBox* field : fields_) field->setColour(UnchangedColour);
}

}  // namespace rx::numbers
