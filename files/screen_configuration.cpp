/*
 * Carries a configuration between the screen and its callers, and marks fields on that screen.
 * Reading and filling each join two halves, the channel table and the alarm number fields. To
 * highlight, a field id is resolved to its control, which stays marked until an edit or a query
 * click clears it.
 */
#include "files/screen_configuration.h"

#include <utility>
#include <variant>

#include "channels/channel_table.h"
#include "numbers/numbers.h"

namespace rx::files {
namespace {

using channels::ChannelTable;

Control& fieldControl(const Screen& screen, const config::FieldId& id) {
  if (id.field == config::Field::AlarmNumber) return screen.numbers.numberFields.at(id.number);
  // The table hands back a variant of control pointers; the visit turns whichever it holds into
  // the common base, and it must not be null.
  return *std::visit([](auto* control) -> Control* { return control; }, screen.table.control(id));
}

}  // namespace

config::Configuration shownConfiguration(const Screen& screen) {
  config::Configuration shown = screen.table.shown();
  shown.alarmNumbers = screen.numbers.shown().alarmNumbers;
  return shown;
}

void enterConfiguration(const Screen& screen, const config::Configuration& configuration) {
  screen.table.enter(configuration);
  screen.numbers.enter(configuration);
}
Connection onNumberChange(const Screen& screen, std::size_t number, std::function<void()> handler) {
  return screen.numbers.fields().at(number)->change.connect(std::move(handler));
}

FieldHighlight::FieldHighlight(const Screen& screen) : screen_(screen) {
  auto clearing = [this] { clear(); };
  ChannelTable& table = screen.table;
  for (auto* column : {&table.enabledBoxes, &table.number1Boxes, &table.number2Boxes, &table.number3Boxes,
                       &table.number4Boxes, &table.number5Boxes})
    for (CheckBox& box : *column) box.click.connect(clearing);
  // A combo box reports through two events, so both clear; a second clear finds an empty list and
  // does nothing.
  auto listBox = [&clearing](ComboBox& box) {
    box.change.connect(clearing);
    box.choice.connect(clearing);
  };
  for (ComboBox& box : table.levelBoxes) listBox(box);
  for (ComboBox& box : table.relayBoxes) listBox(box);
  for (TextBox& field : table.thresholdFields) field.change.connect(clearing);
  for (TextBox& field : table.messageFields) field.change.connect(clearing);
  for (TextBox* field : {&table.alarmCount, &table.alarmInterval, &table.windowCoefficient})
    field->change.connect(clearing);
  for (TextBox* field : screen.numbers.fields()) field->change.connect(clearing);
  table.queryAllButton.click.connect(clearing);
  screen.numbers.queryNumbersButton.click.connect(clearing);
}

void FieldHighlight::show(const std::vector<config::FieldId>& fields) {
  // Fields marked by an earlier call but missing from this list would otherwise stay highlighted.
  clear();
  for (const config::FieldId& id : fields) {
    Control& control = fieldControl(screen_, id);
    shown_.push_back(&control);
  }
  for (Control* control : shown_) control->setHighlighted(true);
}

void FieldHighlight::clear() {
  // The list is emptied before any control is touched, so a clear() re-entered meanwhile has
  // nothing left to do.
  const std::vector<Control*> shown = std::exchange(shown_, {});
  for (Control* control : shown) control->setHighlighted(false);
}

}  // namespace rx::files
