#include "channels/unknown_fields.h"

#include <map>
#include <optional>

#include "channels/channel_table.h"
#include "link/frame.h"
#include "platform/message_box.h"
#include "platform/text_list.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

void learnText(KnownFields& known, const TextBox& field) {
  if (!field.text().empty()) known.learn(field);
}

// Each field of the table by its name and the default a set-all writes in its place.
std::map<const Control*, Text> namesWithDefaults(ChannelTable& table) {
  std::map<const Control*, Text> names;
  table.forEachField([&names](MarkedField field, const Text& name, const Text& defaultValue) {
    names.emplace(&field.control(), fillIn(u"%1 (%2)", {name, defaultValue}));
  });
  return names;
}

}  // namespace

void learnAnswer(ChannelTable& table, const link::Frame& f) {
  KnownFields& known = table.knownFields;
  const std::optional<int> channel = channelOfCode(f[link::PayloadIndex]);
  switch (f[link::CommandIndex]) {
    case link::Alarm:
      learnText(known, table.alarmCount);
      learnText(known, table.alarmInterval);
      break;
    case link::AlarmMsg:
      if (channel) known.learn(table.Message[*channel]);
      break;
    case link::MsgSend:
      if (channel) {
        const AlarmChannel row = table.channel(*channel);
        known.learn(row.Enabled);
        known.learn(row.Relay);
        for (CheckBox* box : row.Numbers) known.learn(*box);
      }
      break;
    case link::MsgV:
      for (ComboBox& level : table.Combo1) known.learn(level);
      for (TextBox& threshold : table.Threshold) learnText(known, threshold);
      break;
    case link::WndCft:
      learnText(known, table.windowCoefficient);
      break;
    default:
      break;
  }
}

std::vector<Text> unknownFieldsToWrite(ChannelTable& table) {
  const std::map<const Control*, Text> names = namesWithDefaults(table);
  std::vector<Text> unknown;
  const auto collect = [&](const WriteGroup& group) {
    if (!group.marked()) return;
    for (const MarkedField& field : group.fields)
      if (!field.changed() && !table.knownFields.knows(field.control()))
        unknown.push_back(names.at(&field.control()));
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
