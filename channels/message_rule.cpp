/*
 * Empties a message field that breaks the limits; the empty text passes, so the nested run stops
 * there.
 */
#include "channels/message_rule.h"

#include "config/channel_rows.h"
#include "channels/field_rule.h"

namespace rx::channels {

void MessageRule(TextBox& field, MessageBox& boxes) {
  if (field.text().size() > config::MessageMaxLength || holdsControlOrSeparator(field.text()))
    emptyWithMessage(field, boxes, MessageLengthMessage);
}

}  // namespace rx::channels
