#include "channels/channel_table.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "channels/field_rules.h"
#include "channels/row_editing.h"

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
      Frame3(&windows.main.SSTab1, u"报警通道信息"),
      headings(makeControls<Label, 5>([this](int k) { return Label(&Frame3, ColumnHeadings[k]); })),
      Check6(makeControls<CheckBox, ChannelCount>(
          [this](int i) { return CheckBox(&Frame3, ChannelRows[i].caption); })),
      Combo1(makeControls<ComboBox, DigitalInputCount>([this](int) { return ComboBox(&Frame3); })),
      Threshold(makeControls<TextBox, ThresholdCount>([this](int) { return TextBox(&Frame3); })),
      thresholdUnits(
          makeControls<Label, ThresholdCount>([this](int) { return Label(&Frame3, u"V"); })),
      Combo2(makeControls<ComboBox, ChannelCount>([this](int) { return ComboBox(&Frame3); })),
      Check22(makeControls<CheckBox, ChannelCount>(
          [this](int) { return CheckBox(&Frame3, numberCaption(5)); })),
      Check23(makeControls<CheckBox, ChannelCount>(
          [this](int) { return CheckBox(&Frame3, numberCaption(4)); })),
      Check24(makeControls<CheckBox, ChannelCount>(
          [this](int) { return CheckBox(&Frame3, numberCaption(3)); })),
      Check25(makeControls<CheckBox, ChannelCount>(
          [this](int) { return CheckBox(&Frame3, numberCaption(2)); })),
      Check26(makeControls<CheckBox, ChannelCount>(
          [this](int) { return CheckBox(&Frame3, numberCaption(1)); })),
      Message(makeControls<TextBox, ChannelCount>([this](int) { return TextBox(&Frame3); })),
      countLabel(&Frame3, u"报警次数"),
      Text27(&Frame3),
      intervalLabel(&Frame3, u"报警时间间隔"),
      Text28(&Frame3),
      Label32(&Frame3, u"min"),
      coefficientLabel(&Frame3, u"窗口系数"),
      Text30(&Frame3),
      Label34(&Frame3, u"V"),
      Command16(&Frame3, u"查  询"),
      Command17(&Frame3, u"设  置"),
      alarmGroup(makeAlarmGroup(*this)),
      stepGroups(makeStepGroups(*this)) {
  Command17.setToolTip(u"重新设置所有参数！");
  for (TextBox& field : Threshold) field.setCentred(true);
  for (TextBox& field : Message) field.setCentred(true);
  for (TextBox* field : {&Text27, &Text28, &Text30}) field->setCentred(true);
  // The start values are the form's own, set before any handler listens: the packed
  // values start at 0 and only their packers change them.
  for (ComboBox& level : Combo1) {
    for (const char16_t* choice : LevelChoices) level.addItem(choice);
    level.setText(LevelHigh);
  }
  for (ComboBox& relay : Combo2) {
    for (const char16_t* choice : RelayChoices) relay.addItem(choice);
    relay.setText(NoRelay);
  }
  attachRowEditing(*this);
  attachFieldRules(*this);
}

TextBox& ChannelTable::Text(int n) {
  if (n >= 7 && n <= 14) return Threshold[n - 7];
  if (n >= 15 && n <= 26) return Message[n - 15];
  if (n == 27) return Text27;
  if (n == 28) return Text28;
  if (n == 30) return Text30;
  throw std::out_of_range("the channel table has no Text" + std::to_string(n));
}

AlarmChannel ChannelTable::channel(int index) {
  const ChannelRow& row = ChannelRows.at(index);
  const bool digital = row.kind == ChannelKind::DigitalInput;
  return {index,
          ChannelCode(index),
          row.caption,
          row.kind,
          Check6[index],
          digital ? &Combo1[index] : nullptr,
          digital ? nullptr : &Threshold[index - DigitalInputCount],
          Combo2[index],
          {&Check26[index], &Check25[index], &Check24[index], &Check23[index], &Check22[index]},
          Message[index]};
}

AlarmCommon ChannelTable::common() { return {Text27, Text28, Text30}; }

rx::Text ChannelTable::fieldName(const TextBox& field) const {
  for (int k = 0; k < ThresholdCount; ++k)
    if (&field == &Threshold[k]) return rowFieldName(DigitalInputCount + k, LevelHeading);
  for (int i = 0; i < ChannelCount; ++i)
    if (&field == &Message[i]) return rowFieldName(i, MessageHeading);
  if (&field == &Text27) return countLabel.caption();
  if (&field == &Text28) return intervalLabel.caption();
  if (&field == &Text30) return coefficientLabel.caption();
  return {};
}

std::vector<MarkedField> ChannelTable::markedFields() {
  std::vector<MarkedField> fields;
  for (int n = 7; n <= 28; ++n) fields.emplace_back(Text(n));
  fields.emplace_back(Text30);
  for (auto* column : {&Check6, &Check22, &Check23, &Check24, &Check25, &Check26})
    for (CheckBox& box : *column) fields.emplace_back(box);
  for (ComboBox& box : Combo1) fields.emplace_back(box);
  for (ComboBox& box : Combo2) fields.emplace_back(box);
  return fields;
}

void ChannelTable::ChgColor(std::int16_t iData) {
  // A negative colour widens with its sign, as a 16-bit integer does into a colour.
  const Colour colour = static_cast<Colour>(static_cast<std::int32_t>(iData));
  for (const MarkedField& field : markedFields()) field.setColour(colour);
}

}  // namespace rx::channels
