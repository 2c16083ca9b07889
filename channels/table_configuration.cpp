// The table as a view of the configuration.
#include <algorithm>
#include <string>

#include "channels/channel_table.h"
#include "config/difference.h"
#include "config/field_values.h"
#include "config/message_text.h"
#include "config/write_groups.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

using config::Field;
using config::FieldId;

// Positions in the level list, used both to read the selection and to set it. When reading, a
// selection other than position 0 counts as Low.
constexpr std::size_t HighLevel = 0;
constexpr std::size_t LowLevel = 1;

// std::to_string takes the byte as a number, so 5 gives "5" and not the character with code 5.
Text wholeText(std::uint8_t value) { return asciiText(std::to_string(value)); }

}  // namespace

// Builds a configuration from the controls, giving a value only to fields that marks holds as
// known. An unknown field stays without a value even though its control displays something, so a
// control's initial state is not taken for the module's.
config::Configuration ChannelTable::shown() {
  config::Configuration shown;
  const auto known = [this](const FieldId& id) { return marks.known(id); };
  for (int i = 0; i < config::ChannelCount; ++i) {
    const AlarmChannel row = channel(i);
    config::ChannelSettings& settings = shown.channels[i];
    if (known({Field::Enabled, i})) settings.enabled = row.enabledBox.value() != 0;
    if (row.levelBox && known({Field::Level, i}))
      if (const std::optional<std::size_t> level = row.levelBox->selectedIndex())
        settings.level = *level == HighLevel ? config::Level::High : config::Level::Low;
    if (row.thresholdField && known({Field::Threshold, i}))
      settings.thresholdTenths = config::thresholdFromText(row.thresholdField->text());
    if (known({Field::Relay, i}))
      if (const std::optional<std::size_t> relay = row.relayBox.selectedIndex())
        settings.relay = static_cast<std::uint8_t>(*relay);
    // The five boxes go out in one write: a set of numbers is known only whole.
    bool numbersKnown = true;
    // Box k supplies bit k. One unknown box is enough to leave the whole set without a value,
    // whatever the other boxes show.
    config::NumberSet numbers;
    for (int k = 0; k < config::NumberCount; ++k) {
      numbersKnown = numbersKnown && known({Field::Number, i, k});
      numbers[k] = row.numberBoxes[k]->value() != 0;
    }
    if (numbersKnown) settings.numbers = numbers;
    // While the field still holds the showable form of a message with unshowable characters, the
    // original units kept by showMessage are returned, not their substitute. Once the text has
    // been edited it no longer matches, and the typed text is taken if it is holdable.
    if (known({Field::Message, i}) && unshownMessages_[i] &&
        row.messageField.text() == config::showableMessage(*unshownMessages_[i]))
      settings.message = unshownMessages_[i];
    else if (known({Field::Message, i}) && config::isHoldableMessage(row.messageField.text()))
      settings.message = row.messageField.text();
  }
  if (known({Field::AlarmCount})) shown.alarmCount = config::countFromText(alarmCount.text());
  if (known({Field::AlarmInterval})) shown.alarmIntervalMinutes = config::intervalFromText(alarmInterval.text());
  if (known({Field::WindowCoefficient}))
    shown.windowCoefficientTenths = config::coefficientFromText(windowCoefficient.text());
  return shown;
}

// Sets one control from the configuration. False means nothing was set: the configuration has no
// value for the field, or the table has no control for it. The known() test must come first,
// because the cases below dereference the optional values. Marks are left to the callers:
// showAnswer learns the field, enter marks it.
bool ChannelTable::showField(const FieldId& id, const config::Configuration& configuration) {
  if (!config::known(configuration, id)) return false;
  // A field that belongs to no channel has a negative channel number. Clamping it to 0 keeps the
  // lookups in range, and the cases for such fields do not use the row.
  const AlarmChannel row = channel(std::max(id.channel, 0));
  const config::ChannelSettings& settings = configuration.channels.at(std::max(id.channel, 0));
  switch (id.field) {
    case Field::Enabled: row.enabledBox.setValue(*settings.enabled ? 1 : 0); break;
    case Field::Level:
      if (!row.levelBox) return false;
      row.levelBox->setSelectedIndex(*settings.level == config::Level::High ? HighLevel : LowLevel);
      break;
    case Field::Threshold:
      if (!row.thresholdField) return false;
      row.thresholdField->setText(config::voltsText(*settings.thresholdTenths));
      break;
    case Field::Relay: row.relayBox.setSelectedIndex(*settings.relay); break;
    case Field::Number: row.numberBoxes.at(id.number)->setValue((*settings.numbers)[id.number] ? 1 : 0); break;
    case Field::Message: showMessage(id.channel, *settings.message); break;
    case Field::AlarmCount: alarmCount.setText(wholeText(*configuration.alarmCount)); break;
    case Field::AlarmInterval: alarmInterval.setText(wholeText(*configuration.alarmIntervalMinutes)); break;
    case Field::WindowCoefficient:
      windowCoefficient.setText(config::voltsText(*configuration.windowCoefficientTenths));
      break;
    case Field::AlarmNumber: return false;
  }
  return true;
}

// The kept units and the tool tip are replaced on each call, so a showable message also clears
// what an earlier unshowable one left behind. Without that, shown() could return old units for a
// new text.
void ChannelTable::showMessage(int channel, const std::u16string& units) {
  const bool showable = config::isShowableMessage(units);
  unshownMessages_[channel] = showable ? std::nullopt : std::optional(units);
  TextBox& field = messageFields.at(channel);
  field.setToolTip(showable ? Text()
                            : fillIn(RX_TR("rx", "模块中的这条信息含有无法显示的字符：%1"),
                                     {config::spelledMessage(units)}));
  field.setText(config::showableMessage(units));
}

void ChannelTable::enter(const config::Configuration& configuration) {
  // A field known to hold the module's value, and that value already, stays unmarked: a
  // set-all would send it for nothing, and could round the module's finer raw value.
  const std::vector<config::FieldDifference> differing = config::difference(configuration, shown());
  // All three conditions are needed. A known threshold of 1.3 V that is unmarked is skipped when
  // the configuration also says 1.3 V, but if it is already marked it is set again and stays
  // marked. A field without a value in the configuration is not marked, since showField returns
  // false.
  const auto held = [&](const FieldId& id) {
    return marks.known(id) && !marks.marked(id) &&
           std::none_of(differing.begin(), differing.end(), [&](const auto& d) { return d.id == id; });
  };
  // The operator's edit: the new value through the control's own rules, then the mark.
  for (const FieldId& id : fields_)
    if (!held(id) && showField(id, configuration)) marks.setMarked(id, true);
}

}  // namespace rx::channels
