/*
 * Builds the controls of the alarm channel table and maps a field id to its control or its name.
 * The constructor creates the controls inside the frame, gives the lists their start choices,
 * fills fields_, registers a change mark for each of its entries and attaches the handlers last.
 * fields_ sets the order in which names are reported, while the marks are registered in an order
 * of their own. control() is the lookup that the marks, the field rules and the search by text box
 * share; channel() gathers one row's controls on request.
 */
#include "channels/channel_table.h"

#include <stdexcept>
#include <variant>
#include <utility>

#include "channels/field_rules.h"
#include "channels/row_editing.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

// Controls can be neither copied nor moved: each element is made in place.
template <class T, std::size_t N, class Make>
std::array<T, N> makeControls(Make make) {
  // The index pack expands to one make(I) call per element, from 0 to N-1 in that order. Each
  // returned temporary initialises its array element directly, so T needs no copy or move
  // constructor; storing a result in a variable first would need one.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<T, N>{make(static_cast<int>(I))...};
  }
  (std::make_index_sequence<N>{});
}

}  // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// Nearly every control takes the address of channelFrame, so the frame has to stay declared before
// them, and the write groups after them.
ChannelTable::ChannelTable(app::Windows& windows)
    : windows(windows),
      channelFrame(&windows.main.tabs, RX_TR("rx", "报警通道信息")),
      headings(makeControls<Label, 5>([this](int k) { return Label(&channelFrame, config::ColumnHeadings[k]); })),
      enabledBoxes(makeControls<CheckBox, config::ChannelCount>(
          [this](int i) { return CheckBox(&channelFrame, config::ChannelRows[i].caption); })),
      levelBoxes(makeControls<ComboBox, config::DigitalInputCount>([this](int) { return ComboBox(&channelFrame); })),
      thresholdFields(makeControls<TextBox, config::ThresholdCount>([this](int) { return TextBox(&channelFrame); })),
      thresholdUnits(
          makeControls<Label, config::ThresholdCount>([this](int) { return Label(&channelFrame, u"V"); })),
      relayBoxes(makeControls<ComboBox, config::ChannelCount>([this](int) { return ComboBox(&channelFrame); })),
      number5Boxes(makeControls<CheckBox, config::ChannelCount>(
          [this](int) { return CheckBox(&channelFrame, config::numberCaption(5)); })),
      number4Boxes(makeControls<CheckBox, config::ChannelCount>(
          [this](int) { return CheckBox(&channelFrame, config::numberCaption(4)); })),
      number3Boxes(makeControls<CheckBox, config::ChannelCount>(
          [this](int) { return CheckBox(&channelFrame, config::numberCaption(3)); })),
      number2Boxes(makeControls<CheckBox, config::ChannelCount>(
          [this](int) { return CheckBox(&channelFrame, config::numberCaption(2)); })),
      number1Boxes(makeControls<CheckBox, config::ChannelCount>(
          [this](int) { return CheckBox(&channelFrame, config::numberCaption(1)); })),
      messageFields(makeControls<TextBox, config::ChannelCount>([this](int) { return TextBox(&channelFrame); })),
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
      moduleNote(&channelFrame),
      alarmGroup(makeAlarmGroup()),
      stepGroups(makeStepGroups()) {
  setAllButton.setToolTip(RX_TR("rx", "重新设置所有参数！"));
  for (TextBox& field : thresholdFields) field.setCentred(true);
  for (TextBox& field : messageFields) field.setCentred(true);
  for (TextBox* field : {&alarmCount, &alarmInterval, &windowCoefficient}) field->setCentred(true);
  // The start values are the form's own, set before any handler listens: the packed
  // values start at 0 and only their packers change them.
  for (ComboBox& level : levelBoxes) {
    for (const char16_t* choice : config::LevelChoices) level.addItem(choice);
    // Index 0 is "高". packLevelBits() and showLevelsReply() both count on that position, so the
    // choices must keep their order.
    level.setSelectedIndex(0);
  }
  for (ComboBox& relay : relayBoxes) {
    // The position of a choice is its meaning: packRelayBits() uses the selected index to look up
    // the relay code, so "无" must stay at 0 and the relays must follow in order.
    for (const char16_t* choice : config::RelayChoices) relay.addItem(choice);
    relay.setSelectedIndex(0);
  }
  // Each channel adds its entries in the order a row is read. Channels 0 to 3 get a Level entry
  // and the others a Threshold entry, never both: channel 5 gets Threshold 5, whose box is
  // thresholdFields[1]. The number k counts from 0, so k = 0 stands for number 1.
  for (int i = 0; i < config::ChannelCount; ++i) {
    const bool digital = config::isDigitalInput(i);
    fields_.push_back({config::Field::Enabled, i});
    fields_.push_back({digital ? config::Field::Level : config::Field::Threshold, i});
    fields_.push_back({config::Field::Relay, i});
    for (int k = 0; k < config::NumberCount; ++k) fields_.push_back({config::Field::Number, i, k});
    fields_.push_back({config::Field::Message, i});
  }
  for (config::Field common : {config::Field::AlarmCount, config::Field::AlarmInterval, config::Field::WindowCoefficient})
    fields_.push_back({common});
  // The marks are set all at once in this order: thresholds, messages, count, interval,
  // coefficient, the enable boxes, the number boxes from 5 to 1, levels, relays.
  for (int i = config::DigitalInputCount; i < config::ChannelCount; ++i) addMark({config::Field::Threshold, i});
  for (int i = 0; i < config::ChannelCount; ++i) addMark({config::Field::Message, i});
  for (config::Field common : {config::Field::AlarmCount, config::Field::AlarmInterval, config::Field::WindowCoefficient})
    addMark({common});
  for (int i = 0; i < config::ChannelCount; ++i) addMark({config::Field::Enabled, i});
  for (int k = config::NumberCount - 1; k >= 0; --k)
    for (int i = 0; i < config::ChannelCount; ++i) addMark({config::Field::Number, i, k});
  for (int i = 0; i < config::DigitalInputCount; ++i) addMark({config::Field::Level, i});
  for (int i = 0; i < config::ChannelCount; ++i) addMark({config::Field::Relay, i});
  // Handlers come last because attaching them looks up finished controls through control(). They
  // also keep references to the table and its fields, which is one reason the table must stay
  // where it was built.
  attachRowEditing(*this);
  attachFieldRules(*this);
}

// Collects pointers and references to one row's controls; nothing is copied, so the result must
// not outlive the table. ChannelRows.at() rejects a bad index before the unchecked accesses below.
// The threshold boxes start at the first analogue channel, so channel 4 uses thresholdFields[0]
// and channel 11 uses thresholdFields[7].
AlarmChannel ChannelTable::channel(int index) {
  const config::ChannelRow& row = config::ChannelRows.at(index);
  const bool digital = row.kind == config::ChannelKind::DigitalInput;
  return {index,
          config::ChannelCode(index),
          row.caption,
          row.kind,
          enabledBoxes[index],
          digital ? &levelBoxes[index] : nullptr,
          digital ? nullptr : &thresholdFields[index - config::DigitalInputCount],
          relayBoxes[index],
          {&number1Boxes[index], &number2Boxes[index], &number3Boxes[index], &number4Boxes[index], &number5Boxes[index]},
          messageFields[index]};
}

void ChannelTable::addMark(const config::FieldId& id) { marks.add(id, control(id)); }

// An id must fit its channel's kind, and at() enforces this by throwing. Level with channel 5 lies
// past the four level boxes; Threshold with channel 2 gives 2 - 4, which turns into a huge
// unsigned index. AlarmNumber has no control here and ends in the exception below.
MarkedControl ChannelTable::control(const config::FieldId& id) {
  switch (id.field) {
    case config::Field::Enabled: return &enabledBoxes.at(id.channel);
    case config::Field::Level: return &levelBoxes.at(id.channel);
    case config::Field::Threshold: return &thresholdFields.at(id.channel - config::DigitalInputCount);
    case config::Field::Relay: return &relayBoxes.at(id.channel);
    case config::Field::Number: return channel(id.channel).numberBoxes.at(id.number);
    case config::Field::Message: return &messageFields.at(id.channel);
    case config::Field::AlarmCount: return &alarmCount;
    case config::Field::AlarmInterval: return &alarmInterval;
    case config::Field::WindowCoefficient: return &windowCoefficient;
    case config::Field::AlarmNumber: break;
  }
  throw std::out_of_range("the channel table holds no alarm number");
}

// Level and Threshold share one heading because they stand in the same column. The stored number
// counts from 0, hence the + 1 for its caption. An AlarmNumber id yields an empty text here, where
// control() throws.
rx::Text ChannelTable::fieldName(const config::FieldId& id) const {
  switch (id.field) {
    case config::Field::Enabled: return config::rowFieldName(id.channel, config::EnabledHeading);
    case config::Field::Level:
    case config::Field::Threshold: return config::rowFieldName(id.channel, config::LevelHeading);
    case config::Field::Relay: return config::rowFieldName(id.channel, config::RelayHeading);
    case config::Field::Number: return config::rowFieldName(id.channel, config::numberCaption(id.number + 1));
    case config::Field::Message: return config::rowFieldName(id.channel, config::MessageHeading);
    case config::Field::AlarmCount: return countLabel.caption();
    case config::Field::AlarmInterval: return intervalLabel.caption();
    case config::Field::WindowCoefficient: return coefficientLabel.caption();
    case config::Field::AlarmNumber: break;
  }
  return {};
}

// Finds the id by comparing control addresses over all fields. The alternative is checked first
// because std::get throws when the id belongs to a check box or a list. A box that is not one of
// the table's fields gives an empty text.
rx::Text ChannelTable::fieldName(const TextBox& field) {
  for (const config::FieldId& id : fields_) {
    const MarkedControl shown = control(id);
    if (std::holds_alternative<TextBox*>(shown) && std::get<TextBox*>(shown) == &field) return fieldName(id);
  }
  return {};
}

// The result is empty exactly when no field is marked, which is how offerWholeTable() tells that
// there is nothing changed to write.
std::vector<rx::Text> ChannelTable::markedFieldNames() const {
  std::vector<rx::Text> names;
  for (const config::FieldId& id : fields_)
    if (marks.marked(id)) names.push_back(fieldName(id));
  return names;
}

}  // namespace rx::channels
