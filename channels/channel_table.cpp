#include "channels/channel_table.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "channels/field_rules.h"
#include "channels/row_editing.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

// Controls can be neither copied nor moved: each element is made in place.
template <class T, std::size_t N, class Make>
std::array<T, N> makeControls(Make make) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<T, N>{make(static_cast<int>(I))...};
  }
  (std::make_index_sequence<N>{});
}

}  // namespace

ChannelTable::ChannelTable(app::Windows& windows)
    : windows(windows),
      channelFrame(&windows.main.tabs, RX_TR("rx", "报警通道信息")),
      headings(makeControls<Label, 5>([this](int k) { return Label(&channelFrame, ColumnHeadings[k]); })),
      enabledBoxes(makeControls<CheckBox, ChannelCount>(
          [this](int i) { return CheckBox(&channelFrame, ChannelRows[i].caption); })),
      Combo1(makeControls<ComboBox, DigitalInputCount>([this](int) { return ComboBox(&channelFrame); })),
      Threshold(makeControls<TextBox, ThresholdCount>([this](int) { return TextBox(&channelFrame); })),
      thresholdUnits(
          makeControls<Label, ThresholdCount>([this](int) { return Label(&channelFrame, u"V"); })),
      relayBoxes(makeControls<ComboBox, ChannelCount>([this](int) { return ComboBox(&channelFrame); })),
      number5Boxes(makeControls<CheckBox, ChannelCount>(
          [this](int) { return CheckBox(&channelFrame, numberCaption(5)); })),
      number4Boxes(makeControls<CheckBox, ChannelCount>(
          [this](int) { return CheckBox(&channelFrame, numberCaption(4)); })),
      number3Boxes(makeControls<CheckBox, ChannelCount>(
          [this](int) { return CheckBox(&channelFrame, numberCaption(3)); })),
      number2Boxes(makeControls<CheckBox, ChannelCount>(
          [this](int) { return CheckBox(&channelFrame, numberCaption(2)); })),
      number1Boxes(makeControls<CheckBox, ChannelCount>(
          [this](int) { return CheckBox(&channelFrame, numberCaption(1)); })),
      Message(makeControls<TextBox, ChannelCount>([this](int) { return TextBox(&channelFrame); })),
      countLabel(&channelFrame, RX_TR("rx", "报警次数")),
      alarmCount(&channelFrame),
      intervalLabel(&channelFrame, RX_TR("rx", "报警时间间隔")),
      alarmInterval(&channelFrame),
      minutesUnit(&channelFrame, u"min"),
      coefficientLabel(&channelFrame, RX_TR("rx", "窗口系数")),
      windowCoefficient(&channelFrame),
      voltsUnit(&channelFrame, u"V"),
      queryAllButton(&channelFrame, RX_TR("rx", "查  询")),
      setAllButton(&channelFrame, RX_TR("rx", "设  置")),
      alarmGroup(makeAlarmGroup(*this)),
      stepGroups(makeStepGroups(*this)) {
  setAllButton.setToolTip(RX_TR("rx", "重新设置所有参数！"));
  for (TextBox& field : Threshold) field.setCentred(true);
  for (TextBox& field : Message) field.setCentred(true);
  for (TextBox* field : {&alarmCount, &alarmInterval, &windowCoefficient}) field->setCentred(true);
  // The start values are the form's own, set before any handler listens: the packed
  // values start at 0 and only their packers change them.
  for (ComboBox& level : Combo1) {
    for (const char16_t* choice : LevelChoices) level.addItem(choice);
    level.setText(LevelHigh);
  }
  for (ComboBox& relay : relayBoxes) {
    for (const char16_t* choice : RelayChoices) relay.addItem(choice);
    relay.setText(NoRelay);
  }
  attachRowEditing(*this);
  attachFieldRules(*this);
}

TextBox& ChannelTable::Text(int n) {
  if (n >= 7 && n <= 14) return Threshold[n - 7];
  if (n >= 15 && n <= 26) return Message[n - 15];
  if (n == 27) return alarmCount;
  if (n == 28) return alarmInterval;
  if (n == 30) return windowCoefficient;
  throw std::out_of_range("the channel table has no Text" + std::to_string(n));
}

AlarmChannel ChannelTable::channel(int index) {
  const ChannelRow& row = ChannelRows.at(index);
  const bool digital = row.kind == ChannelKind::DigitalInput;
  return {index,
          ChannelCode(index),
          row.caption,
          row.kind,
          enabledBoxes[index],
          digital ? &Combo1[index] : nullptr,
          digital ? nullptr : &Threshold[index - DigitalInputCount],
          relayBoxes[index],
          {&number1Boxes[index], &number2Boxes[index], &number3Boxes[index], &number4Boxes[index], &number5Boxes[index]},
          Message[index]};
}

AlarmCommon ChannelTable::common() { return {alarmCount, alarmInterval, windowCoefficient}; }

rx::Text ChannelTable::fieldName(const TextBox& field) const {
  for (int k = 0; k < ThresholdCount; ++k)
    if (&field == &Threshold[k]) return rowFieldName(DigitalInputCount + k, LevelHeading);
  for (int i = 0; i < ChannelCount; ++i)
    if (&field == &Message[i]) return rowFieldName(i, MessageHeading);
  if (&field == &alarmCount) return countLabel.caption();
  if (&field == &alarmInterval) return intervalLabel.caption();
  if (&field == &windowCoefficient) return coefficientLabel.caption();
  return {};
}

std::vector<MarkedField> ChannelTable::markedFields() {
  std::vector<MarkedField> fields;
  for (int n = 7; n <= 28; ++n) fields.emplace_back(Text(n));
  fields.emplace_back(windowCoefficient);
  for (auto* column : {&enabledBoxes, &number5Boxes, &number4Boxes, &number3Boxes, &number2Boxes, &number1Boxes})
    for (CheckBox& box : *column) fields.emplace_back(box);
  for (ComboBox& box : Combo1) fields.emplace_back(box);
  for (ComboBox& box : relayBoxes) fields.emplace_back(box);
  return fields;
}

void ChannelTable::forEachField(
    const std::function<void(MarkedField, const rx::Text& name, const rx::Text& defaultValue)>& visit) {
  constexpr const char16_t* Unchecked = RX_TR("rx", "未选中");
  for (int i = 0; i < ChannelCount; ++i) {
    const AlarmChannel row = channel(i);
    visit(row.Enabled, rowFieldName(i, EnabledHeading), Unchecked);
    if (row.Level)
      visit(*row.Level, rowFieldName(i, LevelHeading), LevelHigh);
    else
      visit(*row.Threshold, rowFieldName(i, LevelHeading), u"0.0 V");
    visit(row.Relay, rowFieldName(i, RelayHeading), NoRelay);
    for (int k = 0; k < NumberCount; ++k) visit(*row.Numbers[k], rowFieldName(i, numberCaption(k + 1)), Unchecked);
    visit(row.Message, rowFieldName(i, MessageHeading), u"“”");
  }
  visit(alarmCount, countLabel.caption(), u"3");
  visit(alarmInterval, intervalLabel.caption(), u"5 min");
  // An empty coefficient is never written: a set-all refuses it.
  visit(windowCoefficient, coefficientLabel.caption(), RX_TR("rx", "（空）"));
}

std::vector<rx::Text> ChannelTable::markedFieldNames() {
  std::vector<rx::Text> names;
  forEachField([&names](MarkedField field, const rx::Text& name, const rx::Text&) {
    if (field.changed()) names.push_back(name);
  });
  return names;
}

void ChannelTable::ChgColor(std::int16_t iData) {
  // A negative colour widens with its sign, as a 16-bit integer does into a colour.
  const Colour colour = static_cast<Colour>(static_cast<std::int32_t>(iData));
  for (const MarkedField& field : markedFields()) field.setColour(colour);
}

}  // namespace rx::channels
