#include "batch/tool_configuration.h"

#include <algorithm>
#include <string>

#include "config/field_values.h"

namespace rx::batch {
namespace {

using channels::ChannelCount;
using config::ChannelSettings;
using config::Configuration;

Text wholeText(std::uint8_t value) { return asciiText(std::to_string(value)); }

template <class Field, class Value>
void show(Field& field, const std::optional<Value>& value, auto&& set) {
  if (!value) return;
  set(*value);
  field.setColour(ChangedColour);
}

void showChannel(channels::ChannelTable& table, int i, const ChannelSettings& settings) {
  const channels::AlarmChannel row = table.channel(i);
  show(row.Enabled, settings.enabled, [&](bool on) { row.Enabled.setValue(on ? 1 : 0); });
  if (row.Level)
    show(*row.Level, settings.level, [&](config::Level level) {
      row.Level->setText(level == config::Level::High ? channels::LevelHigh : channels::LevelLow);
    });
  if (row.Threshold)
    show(*row.Threshold, settings.thresholdTenths,
         [&](std::uint8_t tenths) { row.Threshold->setText(config::voltsText(tenths)); });
  show(row.Relay, settings.relay, [&](std::uint8_t relay) { row.Relay.setText(channels::RelayChoices.at(relay)); });
  if (settings.numbers)
    for (std::size_t k = 0; k < row.Numbers.size(); ++k)
      show(*row.Numbers[k], settings.numbers, [&](const config::NumberSet& set) { row.Numbers[k]->setValue(set[k] ? 1 : 0); });
  show(row.Message, settings.message, [&](const std::u16string& text) { row.Message.setText(text); });
}

ChannelSettings shownChannel(channels::ChannelTable& table, int i) {
  const channels::AlarmChannel row = table.channel(i);
  ChannelSettings settings;
  settings.enabled = row.Enabled.value() != 0;
  if (row.Level) settings.level = row.Level->text() == channels::LevelLow ? config::Level::Low : config::Level::High;
  if (row.Threshold) settings.thresholdTenths = config::thresholdFromText(row.Threshold->text());
  const auto relay = std::find(channels::RelayChoices.begin(), channels::RelayChoices.end(), row.Relay.text());
  if (relay != channels::RelayChoices.end())
    settings.relay = static_cast<std::uint8_t>(relay - channels::RelayChoices.begin());
  config::NumberSet numbers;
  for (std::size_t k = 0; k < row.Numbers.size(); ++k) numbers[k] = row.Numbers[k]->value() != 0;
  settings.numbers = numbers;
  settings.message = row.Message.text();
  return settings;
}

bool isNumber(const Text& text) {
  return text.size() == config::AlarmNumberDigits &&
         std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

template <class Value>
void keepIfKnown(const std::optional<Value>& pattern, std::optional<Value>& value) {
  if (!pattern) value.reset();
}

}  // namespace

void showConfiguration(Tool& tool, const Configuration& configuration) {
  channels::ChannelTable& table = tool.channels;
  for (int i = 0; i < ChannelCount; ++i) showChannel(table, i, configuration.channels[i]);
  show(table.alarmCount, configuration.alarmCount, [&](std::uint8_t v) { table.alarmCount.setText(wholeText(v)); });
  show(table.alarmInterval, configuration.alarmIntervalMinutes,
       [&](std::uint8_t v) { table.alarmInterval.setText(wholeText(v)); });
  show(table.windowCoefficient, configuration.windowCoefficientTenths,
       [&](std::uint8_t v) { table.windowCoefficient.setText(config::voltsText(v)); });
  const numbers::NumberFields fields = tool.numbers.fields();
  for (std::size_t k = 0; k < fields.size(); ++k)
    show(*fields[k], configuration.alarmNumbers[k], [&](const std::string& digits) { fields[k]->setText(asciiText(digits)); });
}

Configuration shownConfiguration(Tool& tool) {
  channels::ChannelTable& table = tool.channels;
  Configuration configuration;
  for (int i = 0; i < ChannelCount; ++i) configuration.channels[i] = shownChannel(table, i);
  configuration.alarmCount = config::countFromText(table.alarmCount.text());
  configuration.alarmIntervalMinutes = config::intervalFromText(table.alarmInterval.text());
  configuration.windowCoefficientTenths = config::coefficientFromText(table.windowCoefficient.text());
  const numbers::NumberFields fields = tool.numbers.fields();
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (isNumber(fields[k]->text())) configuration.alarmNumbers[k] = utf8(fields[k]->text());
  return configuration;
}

bool coversChannelTable(const Configuration& configuration) {
  for (int i = 0; i < ChannelCount; ++i) {
    const ChannelSettings& c = configuration.channels[i];
    const bool levelOrThreshold = config::isDigitalInput(i) ? c.level.has_value() : c.thresholdTenths.has_value();
    if (!c.enabled || !levelOrThreshold || !c.relay || !c.numbers || !c.message) return false;
  }
  return configuration.alarmCount && configuration.alarmIntervalMinutes && configuration.windowCoefficientTenths;
}

Configuration knownIn(const Configuration& pattern, Configuration configuration) {
  for (int i = 0; i < ChannelCount; ++i) {
    const ChannelSettings& known = pattern.channels[i];
    ChannelSettings& settings = configuration.channels[i];
    keepIfKnown(known.enabled, settings.enabled);
    keepIfKnown(known.level, settings.level);
    keepIfKnown(known.thresholdTenths, settings.thresholdTenths);
    keepIfKnown(known.relay, settings.relay);
    keepIfKnown(known.numbers, settings.numbers);
    keepIfKnown(known.message, settings.message);
  }
  keepIfKnown(pattern.alarmCount, configuration.alarmCount);
  keepIfKnown(pattern.alarmIntervalMinutes, configuration.alarmIntervalMinutes);
  keepIfKnown(pattern.windowCoefficientTenths, configuration.windowCoefficientTenths);
  for (std::size_t k = 0; k < configuration.alarmNumbers.size(); ++k)
    keepIfKnown(pattern.alarmNumbers[k], configuration.alarmNumbers[k]);
  return configuration;
}

}  // namespace rx::batch
