/*
 * Decodes one frame into an otherwise empty configuration, then walks the fields the frame
 * carries. ChannelTable::showField sets each control and reports whether it could; success makes
 * the field known in table.marks, and failure falls back to the raw text of a refused value.
 */
#include "channels/shown_answer.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "channels/channel_table.h"
#include "config/reply_decoding.h"

namespace rx::channels {

void showAnswer(ChannelTable& table, const link::Frame& frame) {
  config::Configuration answer;
  config::applyReply(answer, frame);
  const std::vector<config::RefusedValue> refused = config::refusedValues(answer, frame);
  for (const config::FieldId& id : config::replyFields(frame)) {
    if (table.showField(id, answer)) {
      table.marks.learn(id);
      continue;
    }
    // Reached when the answer holds no usable value or the row has no such control; without a
    // refused value the control stays as it was.
    const auto value = std::find_if(refused.begin(), refused.end(), [&](const auto& r) { return r.id == id; });
    const MarkedControl control = table.control(id);
    if (value != refused.end() && std::holds_alternative<TextBox*>(control))
      std::get<TextBox*>(control)->setText(fromUtf8(value->raw));
  }
}

}  // namespace rx::channels
