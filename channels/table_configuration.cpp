// The table as a view of the configuration.
#include <string>

#include "channels/channel_table.h"
#include "config/field_values.h"
#include "config/message_text.h"

namespace rx::channels {
namespace {

using config::Field;
using config::FieldId;

constexpr std::size_t HighLevel = 0;
constexpr std::size_t LowLevel = 1;

Text wholeText(std::uint8_t value) { return asciiText(std::to_string(value)); }

}  // namespace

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
    config::NumberSet numbers;
    for (int k = 0; k < config::NumberCount; ++k) {
      numbersKnown = numbersKnown && known({Field::Number, i, k});
      numbers[k] = row.numberBoxes[k]->value() != 0;
    }
    if (numbersKnown) settings.numbers = numbers;
    if (known({Field::Message, i}) && config::isHoldableMessage(row.messageField.text()))
      settings.message = row.messageField.text();
  }
  if (known({Field::AlarmCount})) shown.alarmCount = config::countFromText(alarmCount.text());
  if (known({Field::AlarmInterval})) shown.alarmIntervalMinutes = config::intervalFromText(alarmInterval.text());
  if (known({Field::WindowCoefficient}))
    shown.windowCoefficientTenths = config::coefficientFromText(windowCoefficient.text());
  return shown;
}

void ChannelTable::enter(const config::Configuration& configuration) {
  // The operator's edit: the new value through the control's own rules, then the mark.
  const auto edit = [this](const FieldId& id, auto&& set) {
    set();
    marks.setMarked(id, true);
  };
  for (int i = 0; i < config::ChannelCount; ++i) {
    const AlarmChannel row = channel(i);
    const config::ChannelSettings& settings = configuration.channels[i];
    if (settings.enabled) edit({Field::Enabled, i}, [&] { row.enabledBox.setValue(*settings.enabled ? 1 : 0); });
    if (settings.level && row.levelBox)
      edit({Field::Level, i}, [&] {
        row.levelBox->setSelectedIndex(*settings.level == config::Level::High ? HighLevel : LowLevel);
      });
    if (settings.thresholdTenths && row.thresholdField)
      edit({Field::Threshold, i}, [&] { row.thresholdField->setText(config::voltsText(*settings.thresholdTenths)); });
    if (settings.relay) edit({Field::Relay, i}, [&] { row.relayBox.setSelectedIndex(*settings.relay); });
    if (settings.numbers)
      for (int k = 0; k < config::NumberCount; ++k)
        edit({Field::Number, i, k}, [&] { row.numberBoxes[k]->setValue((*settings.numbers)[k] ? 1 : 0); });
    if (settings.message) edit({Field::Message, i}, [&] { row.messageField.setText(*settings.message); });
  }
  if (configuration.alarmCount)
    edit({Field::AlarmCount}, [&] { alarmCount.setText(wholeText(*configuration.alarmCount)); });
  if (configuration.alarmIntervalMinutes)
    edit({Field::AlarmInterval}, [&] { alarmInterval.setText(wholeText(*configuration.alarmIntervalMinutes)); });
  if (configuration.windowCoefficientTenths)
    edit({Field::WindowCoefficient},
         [&] { windowCoefficient.setText(config::voltsText(*configuration.windowCoefficientTenths)); });
}

}  // namespace rx::channels
