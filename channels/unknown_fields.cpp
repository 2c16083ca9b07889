#include "channels/unknown_fields.h"

#include <variant>
#include <optional>

#include "channels/channel_table.h"
#include "platform/message_box.h"
#include "platform/text_list.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

using config::Field;

// The value a set-all writes in place of an unknown field, as shown.
Text defaultValue(Field field) {
  constexpr const char16_t* Unchecked = RX_TR("rx", "未选中");
  switch (field) {
    case Field::Enabled:
    case Field::Number: return Unchecked;
    case Field::Level: return config::LevelHigh;
    case Field::Threshold: return u"0.0 V";
    case Field::Relay: return config::NoRelay;
    case Field::Message: return u"“”";
    case Field::AlarmCount: return u"3";
    case Field::AlarmInterval: return u"5 min";
    // An empty coefficient is never written: a set-all refuses it.
    case Field::WindowCoefficient:
    case Field::AlarmNumber: break;
  }
  return RX_TR("rx", "（空）");
}

}  // namespace

std::vector<Text> unknownFieldsToWrite(ChannelTable& table) {
  std::vector<Text> unknown;
  const auto collect = [&](const WriteGroup& group) {
    if (!table.groupMarked(group)) return;
    for (const config::FieldId& id : group.fields)
      if (!table.marks.known(id)) unknown.push_back(fillIn(u"%1 (%2)", {table.fieldName(id), defaultValue(id.field)}));
  };
  collect(table.alarmGroup);
  for (const WriteGroup& group : table.stepGroups) collect(group);
  return unknown;
}

bool confirmDefaults(ChannelTable& table) {
  const std::vector<Text> unknown = unknownFieldsToWrite(table);
  if (unknown.empty()) return true;
  const Text question = fillIn(RX_TR("rx", "以下字段为空，将按默认值写入模块：%1 是否继续？"), {listed(unknown)});
  return msgBox(table.windows.main.platform.boxes, question, MbYesNo | MbExclamation, RX_TR("rx", "警告！")) == IdYes;
}

}  // namespace rx::channels
