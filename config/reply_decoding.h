#pragma once
// The module's answers to the reads of the alarm configuration and of the alarm
// numbers, decoded into a configuration. Each value lands as the screen's field would
// end up holding it: a value the field's rule refuses leaves the field unknown. An
// answer naming no channel or number changes nothing.

#include <cstddef>
#include <optional>
#include <string>

#include <vector>

#include "config/configuration.h"
#include "config/field_id.h"
#include "link/receiver.h"

namespace rx::config {

// The message of an AlarmMsg reply: UTF-16 code units from byte 11 to the last byte
// received and never past byte 26; a lone last byte is dropped. The code units stay as the
// module holds them, also those a field cannot show.
std::u16string replyMessage(const link::Frame& frame);

// The number of a TelNum reply: its first digit as a value, the other ten in packed
// BCD. Nothing for a frame that ends before the number does, holds a digit above 9 or
// names no number 1..5.
struct NumberReply {
  std::size_t index;  // 0 is number 1
  std::string digits;
};
std::optional<NumberReply> replyNumber(const link::Frame& frame);

// Count and interval.
void applyAlarmReply(Configuration& configuration, const link::Frame& frame);
// One channel's message, as replyMessage reads it.
void applyAlarmMsgReply(Configuration& configuration, const link::Frame& frame);
// One channel's enable flag, relay and numbers.
void applyMsgSendReply(Configuration& configuration, const link::Frame& frame);
// The four DI levels and the eight thresholds.
void applyMsgVReply(Configuration& configuration, const link::Frame& frame);
void applyWndCftReply(Configuration& configuration, const link::Frame& frame);
// One alarm number, as replyNumber reads it.
void applyTelNumReply(Configuration& configuration, const link::Frame& frame);

// The values an answer carried that its fields cannot hold, each with the raw value as
// the module sent it (a count, or volts): what decoding the frame into configuration
// left unknown.
struct RefusedValue {
  FieldId id;
  std::string raw;
};
std::vector<RefusedValue> refusedValues(const Configuration& configuration, const link::Frame& frame);

// Dispatches on the frame's command byte; false for a frame that carries none of the
// above.
bool applyReply(Configuration& configuration, const link::Frame& frame);

// The fields a reply of the alarm configuration carries, in the order the screen shows
// them; none for a reply naming no channel.
std::vector<FieldId> replyFields(const link::Frame& frame);

}  // namespace rx::config
