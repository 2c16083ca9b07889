#include "channels/write_groups.h"

#include "channels/channel_table.h"
#include "channels/write_payloads.h"
#include "platform/texts.h"

namespace rx::channels {

using config::Field;

bool ChannelTable::groupMarked(const WriteGroup& group) const {
  for (const config::FieldId& id : group.fields)
    if (marks.marked(id)) return true;
  return false;
}

bool ChannelTable::sendGroup(const WriteGroup& group) {
  if (!sendWrite(*this, group.request, group.channel)) return false;
  // A write the port failed on has not reached the module.
  if (windows.main.lineLoss.lost()) return false;
  for (const config::FieldId& id : group.fields) {
    marks.setMarked(id, false);
    marks.learn(id);
  }
  return true;
}

TextBox* ChannelTable::firstUnsendableField() {
  if (groupMarked(alarmGroup))
    if (TextBox* field = unsendableField(*this, WriteRequest::Alarm, -1)) return field;
  for (const WriteGroup& group : stepGroups)
    if (groupMarked(group))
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
