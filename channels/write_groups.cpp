#include "channels/write_groups.h"

#include "channels/channel_table.h"
#include "channels/write_payloads.h"
#include "platform/texts.h"

namespace rx::channels {

bool WriteGroup::marked() const {
  for (const MarkedField& field : fields)
    if (field.changed()) return true;
  return false;
}

void WriteGroup::clearMarks() const {
  for (const MarkedField& field : fields) field.setColour(UnchangedColour);
}

WriteGroup makeAlarmGroup(ChannelTable& table) {
  return {WriteRequest::Alarm, -1, {table.alarmCount, table.alarmInterval}};
}

std::vector<WriteGroup> makeStepGroups(ChannelTable& table) {
  std::vector<WriteGroup> groups;
  for (int i = 0; i < ChannelCount; ++i)
    groups.push_back({WriteRequest::AlarmMsg, i, {table.Message[i]}});
  for (int i = 0; i < ChannelCount; ++i)
    groups.push_back({WriteRequest::MsgSend,
                      i,
                      {table.relayBoxes[i], table.number5Boxes[i], table.number4Boxes[i], table.number3Boxes[i],
                       table.number2Boxes[i], table.number1Boxes[i]}});
  WriteGroup levels{WriteRequest::MsgV, -1, {}};
  for (ComboBox& level : table.Combo1) levels.fields.emplace_back(level);
  for (TextBox& threshold : table.Threshold) levels.fields.emplace_back(threshold);
  groups.push_back(levels);
  WriteGroup enables{WriteRequest::ChannelMask, -1, {}};
  for (CheckBox& enable : table.enabledBoxes) enables.fields.emplace_back(enable);
  groups.push_back(enables);
  groups.push_back({WriteRequest::WndCft, -1, {table.windowCoefficient}});
  return groups;
}

bool ChannelTable::sendGroup(const WriteGroup& group) {
  if (!sendWrite(*this, group.request, group.channel)) return false;
  // A write the port failed on has not reached the module.
  if (windows.main.lineLoss.lost()) return false;
  group.clearMarks();
  for (const MarkedField& field : group.fields) knownFields.learn(field.control());
  return true;
}

TextBox* ChannelTable::firstUnsendableField() {
  if (alarmGroup.marked())
    if (TextBox* field = unsendableField(*this, WriteRequest::Alarm, -1)) return field;
  for (const WriteGroup& group : stepGroups)
    if (group.marked())
      if (TextBox* field = unsendableField(*this, group.request, group.channel)) return field;
  return nullptr;
}

bool ChannelTable::refuseUnsendableSet() {
  const TextBox* field = firstUnsendableField();
  if (!field) return false;
  msgBox(windows.main.platform.boxes, fillIn(RX_TR("rx", "“%1”中没有有效的数值，请修改后再设置！"), {fieldName(*field)}),
         MbExclamation);
  return true;
}

}  // namespace rx::channels
