/*
 * Connects mouse-press, list-choice and key handlers to the rows' boxes, so that an operator's
 * action sets a mark in table.marks under that control's field id. The handlers run long after
 * attachRowEditing returns and hold the table by reference, so the table must outlive them.
 */
#include "channels/row_editing.h"

#include "channels/channel_table.h"

namespace rx::channels {
namespace {

void markOnPress(ChannelTable& table, CheckBox& box, const config::FieldId& id) {
  // The id is captured by value because the callers pass a temporary that is gone before the first
  // press.
  box.mouseDown.connect([&table, id] { table.marks.setMarked(id, true); });
}

void attachListBox(ChannelTable& table, ComboBox& box, const config::FieldId& id) {
  box.choice.connect([&table, id] { table.marks.setMarked(id, true); });
  box.keyPress.connect([](int& code) { code = 0; });
}

}  // namespace

void attachRowEditing(ChannelTable& table) {
  for (int i = 0; i < config::ChannelCount; ++i) {
    const AlarmChannel row = table.channel(i);
    markOnPress(table, row.enabledBox, {config::Field::Enabled, i});
    for (int k = config::NumberCount - 1; k >= 0; --k) markOnPress(table, *row.numberBoxes[k], {config::Field::Number, i, k});
    if (row.levelBox) attachListBox(table, *row.levelBox, {config::Field::Level, i});
    attachListBox(table, row.relayBox, {config::Field::Relay, i});
  }
}

}  // namespace rx::channels
