/*
 * Works out what a set-all would write and lists the fields whose value the operator may not have
 * chosen. ChannelTable::toWrite supplies the values without touching the controls, so the question
 * can show a default before it appears in any field. confirmDefaults must therefore run before
 * ChannelTable::fillDefaults: afterwards a known field that had been empty holds text and would
 * drop off the list.
 */
#include "channels/unknown_fields.h"

#include <string>
#include <variant>

#include "channels/channel_table.h"
#include "config/field_values.h"
#include "platform/message_box.h"
#include "platform/text_list.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

using config::Field;

Text checked(bool on) { return on ? RX_TR("rx", "选中") : RX_TR("rx", "未选中"); }
Text whole(std::uint8_t value) { return asciiText(std::to_string(value)); }

// What the field goes out as, in the words the screen uses.
Text writtenValue(const config::Configuration& written, const config::FieldId& id) {
  // Table-wide fields have a negative channel; they borrow channel 0 here and read from written
  // itself.
  const config::ChannelSettings& settings = written.channels.at(std::max(id.channel, 0));
  switch (id.field) {
    case Field::Enabled: return checked(settings.enabled.value_or(false));
    case Field::Number: return checked(settings.numbers.value_or(config::NumberSet()).test(id.number));
    case Field::Level: return settings.level.value_or(config::Level::High) == config::Level::High ? config::LevelHigh
                                                                                                  : config::LevelLow;
    // The value is in tenths of a volt, so 25 reads "2.5 V"; a missing one reads as 0.
    case Field::Threshold: return config::voltsText(settings.thresholdTenths.value_or(0)) + u" V";
    case Field::Relay: return config::RelayChoices.at(settings.relay.value_or(0));
    case Field::Message: return u"“" + settings.message.value_or(u"") + u"”";
    case Field::AlarmCount: return whole(written.alarmCount.value_or(0));
    case Field::AlarmInterval: return whole(written.alarmIntervalMinutes.value_or(0)) + u" min";
    case Field::WindowCoefficient: return config::voltsText(written.windowCoefficientTenths.value_or(0)) + u" V";
    case Field::AlarmNumber: break;
  }
  return {};
}

// Check boxes and lists are not counted as empty; for them only the known state matters.
bool shownEmpty(ChannelTable& table, const config::FieldId& id) {
  const MarkedControl control = table.control(id);
  return std::holds_alternative<TextBox*>(control) && std::get<TextBox*>(control)->text().empty();
}

}  // namespace

// One marked field brings in its whole group, because the request carries the unmarked fields too.
// An unmarked field can therefore be listed, while an unmarked group adds nothing.
std::vector<Text> unknownFieldsToWrite(ChannelTable& table) {
  const config::Configuration written = table.toWrite();
  std::vector<Text> unknown;
  const auto collect = [&](const WriteGroup& group) {
    if (!table.groupMarked(group)) return;
    for (const config::FieldId& id : group.fields)
      if (!table.marks.known(id) || shownEmpty(table, id))
        unknown.push_back(fillIn(u"%1 (%2)", {table.fieldName(id), writtenValue(written, id)}));
  };
  collect(table.alarmGroup);
  for (const WriteGroup& group : table.stepGroups) collect(group);
  return unknown;
}

// Answering anything but Yes returns false, and nothing has been changed or sent by then.
bool confirmDefaults(ChannelTable& table) {
  const std::vector<Text> unknown = unknownFieldsToWrite(table);
  if (unknown.empty()) return true;
  const Text question =
      fillIn(RX_TR("rx", "以下字段未从模块读取或为空，将按括号中的值写入模块：%1 是否继续？"), {listed(unknown)});
  return msgBox(table.windows.main.platform.boxes, question, MbYesNo | MbExclamation, RX_TR("rx", "警告！")) == IdYes;
}

}  // namespace rx::channels
