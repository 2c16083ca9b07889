// The table as what a set-all writes: the marked groups and the values they carry.
#include "channels/write_groups.h"

#include <algorithm>
#include <variant>

#include "channels/channel_table.h"
#include "config/encoders.h"
#include "config/field_values.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

using config::Field;

// The list position read as High. An empty selection compares unequal to it, so toWrite records
// Low for a list with nothing chosen.
constexpr std::size_t HighLevel = 0;

// The text an empty field is written as; none for a field without a default.
const char16_t* defaultText(Field field) {
  // A window coefficient has no default, so an empty one is passed to its parser as it is. An
  // empty message needs none, because a text of length zero is itself taken as a value.
  switch (field) {
    case Field::AlarmCount: return u"3";
    case Field::AlarmInterval: return u"5";
    case Field::Threshold: return u"0.0";
    default: return nullptr;
  }
}

// Null when the field's control is not a text box.
TextBox* textField(ChannelTable& table, const config::FieldId& id) {
  const MarkedControl control = table.control(id);
  return std::holds_alternative<TextBox*>(control) ? std::get<TextBox*>(control) : nullptr;
}

}  // namespace

bool ChannelTable::groupMarked(const WriteGroup& group) const {
  for (const config::FieldId& id : group.fields)
    if (marks.marked(id)) return true;
  return false;
}

// Puts the defaults into the empty text fields of the marked groups. Unlike toWrite it changes
// what the operator sees, so SetAll calls it only after the defaults are confirmed, and then takes
// the values to send.
void ChannelTable::fillDefaults() {
  const auto fill = [this](const WriteGroup& group) {
    if (!groupMarked(group)) return;
    for (const config::FieldId& id : group.fields)
      if (TextBox* field = textField(*this, id); field && field->text().empty() && defaultText(id.field))
        field->setText(defaultText(id.field));
  };
  fill(alarmGroup);
  for (const WriteGroup& group : stepGroups) fill(group);
}

// Collects the values of the marked groups and leaves everything else without one. Unlike shown(),
// it does not ask whether a field is known: a marked group is taken whole, unknown fields
// included. It changes no control, so it can be called just to look ahead.
config::Configuration ChannelTable::toWrite() {
  config::Configuration written;
  // Dereferences textField, so it may be called only for fields whose control is a text box.
  const auto text = [this](const config::FieldId& id) {
    const Text& shown = textField(*this, id)->text();
    return shown.empty() && defaultText(id.field) ? Text(defaultText(id.field)) : shown;
  };
  const auto take = [&](const config::FieldId& id) {
    // Null for table-wide fields, whose cases below write to written directly and do not use it.
    config::ChannelSettings* settings = id.channel >= 0 ? &written.channels.at(id.channel) : nullptr;
    const AlarmChannel row = channel(std::max(id.channel, 0));
    switch (id.field) {
      case Field::Enabled: settings->enabled = row.enabledBox.value() != 0; break;
      case Field::Level:
        settings->level = row.levelBox->selectedIndex() == HighLevel ? config::Level::High : config::Level::Low;
        break;
      case Field::Threshold: settings->thresholdTenths = config::thresholdTenths(text(id)); break;
      // A relay box that shows none of its choices writes no relay.
      case Field::Relay: settings->relay = static_cast<std::uint8_t>(row.relayBox.selectedIndex().value_or(0)); break;
      // Each call adds one box to the set gathered so far. If box 0 is ticked, then box 1 is not
      // and box 2 is, the set grows from 00001 to 00101; starting afresh each time would keep only
      // the last box.
      case Field::Number: {
        config::NumberSet numbers = settings->numbers.value_or(config::NumberSet());
        numbers[static_cast<std::size_t>(id.number)] = row.numberBoxes.at(id.number)->value() != 0;
        settings->numbers = numbers;
        break;
      }
      case Field::Message:
        // A message that is too long is left without a value, which is how firstUnsendableField
        // finds it.
        if (row.messageField.text().size() <= config::MessageMaxLength) settings->message = row.messageField.text();
        break;
      // The parsers return no value for text they reject, and that too is left for
      // firstUnsendableField to find.
      case Field::AlarmCount: written.alarmCount = config::countByte(text(id)); break;
      case Field::AlarmInterval: written.alarmIntervalMinutes = config::intervalByte(text(id)); break;
      case Field::WindowCoefficient: written.windowCoefficientTenths = config::coefficientFromText(text(id)); break;
      case Field::AlarmNumber: break;
    }
  };
  const auto takeGroup = [&](const WriteGroup& group) {
    if (!groupMarked(group)) return;
    for (const config::FieldId& id : group.fields) take(id);
  };
  takeGroup(alarmGroup);
  for (const WriteGroup& group : stepGroups) takeGroup(group);
  return written;
}

// Looks for a field of a marked group that toWrite left without a value, in sending order. Check
// boxes and lists always receive one there, so what turns up is a text field. An empty field with
// a default passes.
TextBox* ChannelTable::firstUnsendableField() {
  const config::Configuration written = toWrite();
  const auto unsendable = [&](const WriteGroup& group) -> TextBox* {
    if (!groupMarked(group)) return nullptr;
    for (const config::FieldId& id : group.fields)
      if (!config::known(written, id)) return textField(*this, id);
    return nullptr;
  };
  if (TextBox* field = unsendable(alarmGroup)) return field;
  for (const WriteGroup& group : stepGroups)
    if (TextBox* field = unsendable(group)) return field;
  return nullptr;
}

// True means the set must not go on, and the operator has been told which field to correct.
bool ChannelTable::refuseUnsendableSet() {
  const TextBox* field = firstUnsendableField();
  if (!field) return false;
  msgBox(windows.main.platform.boxes, fillIn(RX_TR("rx", "“%1”中没有有效的数值，请修改后再设置！"), {fieldName(*field)}),
         MbExclamation);
  return true;
}

}  // namespace rx::channels
