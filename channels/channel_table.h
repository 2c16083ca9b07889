#pragma once
// The alarm channel table on the page "报警通道设置": twelve channel rows and the
// common settings in the frame "报警通道信息", with the query and set buttons. It is a
// view of the module's configuration: shown() reads what it holds, enter() fills it as
// the operator would. Whether a field is changed, and whether its value is known, is
// kept in `marks`; a field's text colour follows its change mark.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/windows.h"
#include "channels/write_groups.h"
#include "config/channel_rows.h"
#include "config/configuration.h"
#include "config/field_id.h"
#include "platform/controls.h"
#include "platform/field_marks.h"

namespace rx::channels {

// One row's fields.
struct AlarmChannel {
  int index;
  Text code;
  const char16_t* caption;
  config::ChannelKind kind;
  CheckBox& enabledBox;
  ComboBox* levelBox;       // DI rows only
  TextBox* thresholdField;  // AI rows only
  ComboBox& relayBox;
  std::array<CheckBox*, config::NumberCount> numberBoxes;  // number 1 first
  TextBox& messageField;
};

using ChannelMarks = FieldMarks<config::FieldId>;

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
  std::array<CheckBox, config::ChannelCount> enabledBoxes;
  std::array<ComboBox, config::DigitalInputCount> levelBoxes;  // DI1..DI4: "高", "低"
  std::array<TextBox, config::ThresholdCount> thresholdFields;  // channels 4..11, volts
  std::array<Label, config::ThresholdCount> thresholdUnits;     // "V" after each threshold
  std::array<ComboBox, config::ChannelCount> relayBoxes;        // "无", "继电器1".."继电器3"
  std::array<CheckBox, config::ChannelCount> number5Boxes;
  std::array<CheckBox, config::ChannelCount> number4Boxes;
  std::array<CheckBox, config::ChannelCount> number3Boxes;
  std::array<CheckBox, config::ChannelCount> number2Boxes;
  std::array<CheckBox, config::ChannelCount> number1Boxes;
  std::array<TextBox, config::ChannelCount> messageFields;  // at most 8 code units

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
  // Empty, or says that what the table shows is not known to be in the module on the line.
  Label moduleNote;

  // The write groups: count and interval, sent as soon as a set-all starts; then one
  // group a step of the set-all, in its order (the twelve messages, the twelve relay
  // and number groups, levels and thresholds, enable boxes, window coefficient).
  WriteGroup alarmGroup;
  std::vector<WriteGroup> stepGroups;

  // Whether any field of the group is marked changed.
  bool groupMarked(const WriteGroup& group) const;
  // What a set-all writes: every field of the marked groups as its control shows it, an
  // empty field with a default (count 3, interval 5, threshold 0.0) holding that
  // default. A field that holds no value its request can carry is left out. Writes
  // nothing into the screen.
  config::Configuration toWrite();
  // Writes those defaults into the empty fields of the marked groups, where the operator
  // sees what goes out.
  void fillDefaults();
  // Before a set-all sends anything: the first field of a marked group that holds no
  // value its request can carry.
  TextBox* firstUnsendableField();
  // A set-all is refused as a whole rather than sent in part: when a field of a marked
  // group holds no valid value this says which, and returns true; nothing is sent and
  // every mark stays for the operator to correct.
  bool refuseUnsendableSet();

  AlarmChannel channel(int index);

  // Every field: by channel (enabled, level or threshold, relay, numbers 1..5, message),
  // then count, interval, coefficient.
  const std::vector<config::FieldId>& fields() const { return fields_; }
  MarkedControl control(const config::FieldId& id);
  // How the operator knows a field: "AI1高 报警电平", "DI2 号码3", "窗口系数".
  rx::Text fieldName(const config::FieldId& id) const;
  rx::Text fieldName(const TextBox& field);

  ChannelMarks marks;
  // Sets every change mark, and so every field's colour; the query-all clears them all.
  void markAll(bool marked) { marks.markAll(marked); }
  // The names of the fields marked changed, in the order of fields().
  std::vector<rx::Text> markedFieldNames() const;

  // The known fields, each text read through its field's rule (a text the rule would
  // refuse, or that holds no value, is left out).
  config::Configuration shown();
  // Fills every channel and common field the configuration holds as the operator would,
  // through the field's rules, and marks it; the other fields stay as they are, and so
  // does a field known to hold the module's value when that is the configuration's.
  void enter(const config::Configuration& configuration);
  // Sets the field's control to the configuration's value through its rules; false,
  // changing nothing, when the configuration does not hold it.
  bool showField(const config::FieldId& id, const config::Configuration& configuration);

 private:
  void addMark(const config::FieldId& id);
  void showMessage(int channel, const std::u16string& units);

  std::vector<config::FieldId> fields_;
  // A module's message with code units no field can show, by channel: the field shows
  // U+FFFD for each, and shown() gives these units back while the field still shows that.
  std::array<std::optional<std::u16string>, config::ChannelCount> unshownMessages_;
};

}  // namespace rx::channels
