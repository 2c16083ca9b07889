#include "files/screen_configuration.h"

#include <algorithm>
#include <string>
#include <utility>

#include "channels/channel_table.h"
#include "config/field_values.h"
#include "numbers/numbers.h"

namespace rx::files {
namespace {

using channels::ChannelTable;
using config::Level;

std::optional<std::size_t> choiceIndex(const ComboBox& box, const auto& choices) {
  const auto found = std::find(choices.begin(), choices.end(), box.text());
  if (found == choices.end()) return std::nullopt;
  return static_cast<std::size_t>(found - choices.begin());
}

config::ChannelSettings shownChannel(ChannelTable& table, int i) {
  const channels::AlarmChannel ch = table.channel(i);
  config::ChannelSettings settings;
  settings.enabled = ch.Enabled.value() != 0;
  if (ch.Level) {
    if (const auto choice = choiceIndex(*ch.Level, channels::LevelChoices))
      settings.level = *choice == 0 ? Level::High : Level::Low;
  }
  if (ch.Threshold) settings.thresholdTenths = config::thresholdFromText(ch.Threshold->text());
  if (const auto relay = choiceIndex(ch.Relay, channels::RelayChoices))
    settings.relay = static_cast<std::uint8_t>(*relay);
  config::NumberSet numbers;
  for (int k = 0; k < channels::NumberCount; ++k) numbers[k] = ch.Numbers[k]->value() != 0;
  settings.numbers = numbers;
  // An empty message is a value once the module has told it or the operator emptied it.
  if (!ch.Message.text().empty() || table.knownFields.knows(ch.Message) || ch.Message.colour() == ChangedColour)
    settings.message = ch.Message.text();
  return settings;
}

std::optional<std::string> shownNumber(const TextBox& field) {
  const std::string digits = utf8(field.text());
  if (!config::isAlarmNumber(digits)) return std::nullopt;
  return digits;
}

// The operator's edit: the new value through the control's own rules, then the mark.
void enter(TextBox& field, const Text& text) {
  field.setText(text);
  field.setColour(ChangedColour);
}
void enter(CheckBox& box, bool checked) {
  box.setValue(checked ? 1 : 0);
  box.setColour(ChangedColour);
}
void enter(ComboBox& box, const char16_t* choice) {
  box.setText(choice);
  box.setColour(ChangedColour);
}

Text wholeText(std::uint8_t value) { return asciiText(std::to_string(value)); }

void enterChannel(ChannelTable& table, int i, const config::ChannelSettings& settings) {
  const channels::AlarmChannel ch = table.channel(i);
  if (settings.enabled) enter(ch.Enabled, *settings.enabled);
  if (settings.level && ch.Level)
    enter(*ch.Level, *settings.level == Level::High ? channels::LevelHigh : channels::LevelLow);
  if (settings.thresholdTenths && ch.Threshold) enter(*ch.Threshold, config::voltsText(*settings.thresholdTenths));
  if (settings.relay) enter(ch.Relay, channels::RelayChoices.at(*settings.relay));
  if (settings.numbers)
    for (int k = 0; k < channels::NumberCount; ++k) enter(*ch.Numbers[k], (*settings.numbers)[k]);
  if (settings.message) enter(ch.Message, *settings.message);
}

Control& fieldControl(const Screen& screen, const config::FieldId& id) {
  ChannelTable& table = screen.table;
  switch (id.field) {
    case config::Field::Enabled: return table.enabledBoxes.at(id.channel);
    case config::Field::Level: return table.Combo1.at(id.channel);
    case config::Field::Threshold: return table.Threshold.at(id.channel - channels::DigitalInputCount);
    case config::Field::Relay: return table.relayBoxes.at(id.channel);
    case config::Field::Number: return *table.channel(id.channel).Numbers.at(id.number);
    case config::Field::Message: return table.Message.at(id.channel);
    case config::Field::AlarmCount: return table.alarmCount;
    case config::Field::AlarmInterval: return table.alarmInterval;
    case config::Field::WindowCoefficient: return table.windowCoefficient;
    case config::Field::AlarmNumber: break;
  }
  return *screen.numbers.fields().at(id.number);
}

}  // namespace

config::Configuration shownConfiguration(const Screen& screen) {
  ChannelTable& table = screen.table;
  config::Configuration shown;
  for (int i = 0; i < channels::ChannelCount; ++i) shown.channels[i] = shownChannel(table, i);
  shown.alarmCount = config::countFromText(table.alarmCount.text());
  shown.alarmIntervalMinutes = config::intervalFromText(table.alarmInterval.text());
  shown.windowCoefficientTenths = config::coefficientFromText(table.windowCoefficient.text());
  const numbers::NumberFields fields = screen.numbers.fields();
  for (std::size_t n = 0; n < fields.size(); ++n) shown.alarmNumbers[n] = shownNumber(*fields[n]);
  return shown;
}

void enterConfiguration(const Screen& screen, const config::Configuration& configuration) {
  ChannelTable& table = screen.table;
  for (int i = 0; i < channels::ChannelCount; ++i) enterChannel(table, i, configuration.channels[i]);
  if (configuration.alarmCount) enter(table.alarmCount, wholeText(*configuration.alarmCount));
  if (configuration.alarmIntervalMinutes) enter(table.alarmInterval, wholeText(*configuration.alarmIntervalMinutes));
  if (configuration.windowCoefficientTenths)
    enter(table.windowCoefficient, config::voltsText(*configuration.windowCoefficientTenths));
  const numbers::NumberFields fields = screen.numbers.fields();
  for (std::size_t n = 0; n < fields.size(); ++n)
    if (configuration.alarmNumbers[n]) enter(*fields[n], asciiText(*configuration.alarmNumbers[n]));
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
  auto listBox = [&clearing](ComboBox& box) {
    box.change.connect(clearing);
    box.choice.connect(clearing);
  };
  for (ComboBox& box : table.Combo1) listBox(box);
  for (ComboBox& box : table.relayBoxes) listBox(box);
  for (TextBox& field : table.Threshold) field.change.connect(clearing);
  for (TextBox& field : table.Message) field.change.connect(clearing);
  for (TextBox* field : {&table.alarmCount, &table.alarmInterval, &table.windowCoefficient})
    field->change.connect(clearing);
  for (TextBox* field : screen.numbers.fields()) field->change.connect(clearing);
  table.queryAllButton.click.connect(clearing);
  screen.numbers.queryNumbersButton.click.connect(clearing);
}

void FieldHighlight::show(const std::vector<config::FieldId>& fields) {
  clear();
  for (const config::FieldId& id : fields) {
    Control& control = fieldControl(screen_, id);
    shown_.push_back(&control);
  }
  for (Control* control : shown_) control->setHighlighted(true);
}

void FieldHighlight::clear() {
  const std::vector<Control*> shown = std::exchange(shown_, {});
  for (Control* control : shown) control->setHighlighted(false);
}

}  // namespace rx::files
