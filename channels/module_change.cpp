/*
 * Keeps the module note in step with what the marks know, and marks the whole table when the
 * operator agrees to write it unchanged.
 */
#include "channels/module_change.h"

#include "channels/channel_table.h"
#include "platform/message_box.h"
#include "platform/texts.h"

namespace rx::channels {

void forgetModule(ChannelTable& table) {
  // Tested before forgetting: a table that held nothing known gets no note.
  if (!table.marks.anyKnown()) return;
  table.marks.forgetAll();
  table.moduleNote.setCaption(RX_TR("rx", "显示的参数未从当前连接的模块读取：点“查  询”读取，或点“设  置”将其写入。"));
}

void moduleKnown(ChannelTable& table) {
  if (table.marks.allKnown()) table.moduleNote.setCaption({});
}

bool offerWholeTable(ChannelTable& table) {
  if (!table.markedFieldNames().empty()) return true;
  if (msgBox(table.windows.main.platform.boxes,
             RX_TR("rx", "没有更改需要写入模块。是否将显示的全部参数写入模块？"), MbYesNo | MbQuestion) != IdYes)
    return false;
  table.markAll(true);
  return true;
}

}  // namespace rx::channels
