#pragma once
// The alarm channel table on the page "报警通道设置": twelve channel rows and the
// common settings in the frame "报警通道信息", with the query and set buttons. The
// controls are the configuration: nothing else holds it. A field's text colour is its
// change mark (ChangedColour once the operator has touched it).

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/windows.h"
#include "channels/channel_rows.h"
#include "channels/known_fields.h"
#include "channels/marked_field.h"
#include "channels/write_groups.h"
#include "platform/controls.h"

namespace rx::channels {

// One row's fields.
struct AlarmChannel {
  int Index;
  Text Code;
  const char16_t* Caption;
  ChannelKind Kind;
  CheckBox& Enabled;
  ComboBox* Level;     // DI rows only
  TextBox* Threshold;  // AI rows only
  ComboBox& Relay;
  std::array<CheckBox*, NumberCount> Numbers;  // number 1 first
  TextBox& Message;
};

struct AlarmCommon {
  TextBox& AlarmCount;
  TextBox& AlarmInterval;
  TextBox& WindowCoefficient;
};

class ChannelTable {
 public:
  explicit ChannelTable(app::Windows& windows);
  ChannelTable(const ChannelTable&) = delete;
  ChannelTable& operator=(const ChannelTable&) = delete;

  app::Windows& windows;

  Container channelFrame;  // inside the main window's tabs

  // Column headings: 通道有效, 报警电平, 报警继电器, 报警号码, 报警信息.
  std::array<Label, 5> headings;
  // By channel index. An enabled box carries the row's caption.
  std::array<CheckBox, ChannelCount> enabledBoxes;
  std::array<ComboBox, DigitalInputCount> Combo1;    // level of DI1..DI4: "高", "低"
  std::array<TextBox, ThresholdCount> Threshold;     // channels 4..11, volts
  std::array<Label, ThresholdCount> thresholdUnits;  // "V" after each threshold
  std::array<ComboBox, ChannelCount> relayBoxes;     // "无", "继电器1".."继电器3"
  std::array<CheckBox, ChannelCount> number5Boxes;
  std::array<CheckBox, ChannelCount> number4Boxes;
  std::array<CheckBox, ChannelCount> number3Boxes;
  std::array<CheckBox, ChannelCount> number2Boxes;
  std::array<CheckBox, ChannelCount> number1Boxes;
  std::array<TextBox, ChannelCount> Message;  // at most 8 code units

  Label countLabel;
  TextBox alarmCount;  // 1..15
  Label intervalLabel;
  TextBox alarmInterval;  // 1..255 minutes
  Label minutesUnit;
  Label coefficientLabel;
  TextBox windowCoefficient;  // 0..2.0 volts
  Label voltsUnit;

  Button queryAllButton;  // "查  询"
  Button setAllButton;    // "设  置"

  // The packed values the write requests carry; they start at 0 and change only when
  // their packers run.
  std::uint8_t LevelBits = 0;                           // bit k: Combo1(k) shows "高"
  std::array<std::uint8_t, ChannelCount> RelayBits{};   // 0x00, 0x20, 0x40, 0x80
  std::array<std::uint8_t, ChannelCount> NumberBits{};  // bit 0 number 1 .. bit 4 number 5
  std::uint16_t EnableBits = 0;                         // bit i: enabledBoxes(i) checked

  void PackLevelBits();
  // A relay text that is none of the four choices keeps that channel's bits.
  void PackRelayBits();
  void PackNumberBits();
  void PackEnableBits();
  std::uint8_t ChannelByte(int i) const;

  // The write groups: count and interval, sent as soon as a set-all starts; then one
  // group a step of the set-all, in its order (the twelve messages, the twelve relay
  // and number groups, levels and thresholds, enable boxes, window coefficient).
  WriteGroup alarmGroup;
  std::vector<WriteGroup> stepGroups;

  // Builds the group's payload (writing the defaults into its empty fields) and sends
  // its request, then marks all its fields unchanged. When one of its fields holds no
  // value the request can carry it sends nothing, keeps the marks and returns false.
  bool sendGroup(const WriteGroup& group);
  // Before a set-all sends anything: the first field of a marked group that holds no
  // value its request can carry (an empty field with a default holds that default).
  TextBox* firstUnsendableField();
  // A set-all is refused as a whole rather than sent in part: when a field of a marked
  // group holds no valid value this says which, and returns true; nothing is sent and
  // every mark stays for the operator to correct.
  bool refuseUnsendableSet();

  // The text fields by their form number: thresholds 7..14, messages 15..26, count 27,
  // interval 28, coefficient 30.
  TextBox& Text(int n);
  AlarmChannel channel(int index);
  AlarmCommon common();
  // How the operator knows a text field: "AI1高 报警电平", "DI2 报警信息", "窗口系数".
  rx::Text fieldName(const TextBox& field) const;

  KnownFields knownFields;

  // Every field with its name and, as shown, the default a set-all writes when it is
  // empty: by channel (enabled, level or threshold, relay, numbers 1..5, message), then
  // count, interval, coefficient.
  void forEachField(const std::function<void(MarkedField, const rx::Text& name, const rx::Text& defaultValue)>& visit);
  // The names of the fields marked changed: by channel (enabled, level or threshold,
  // relay, numbers 1..5, message), then count, interval, coefficient.
  std::vector<rx::Text> markedFieldNames();

  // Every control with a change mark, in this order: thresholds, messages, count,
  // interval, coefficient, enabledBoxes, number5Boxes .. number1Boxes, Combo1, relayBoxes
  // (each by index).
  std::vector<MarkedField> markedFields();
  // Sets the text colour of exactly those controls, in that order. iData is a signed
  // 16-bit colour; the query-all passes 15 to mark everything unchanged.
  void ChgColor(std::int16_t iData);
};

}  // namespace rx::channels
