#pragma once
// The module's answers to the reads of the alarm configuration and of the alarm
// numbers, decoded into a configuration. Each value lands as the screen's field would
// end up holding it: a value the field's rule refuses leaves the field unknown. An
// answer naming no channel or number changes nothing.

#include "config/configuration.h"
#include "link/receiver.h"

namespace rx::config {

// Count and interval.
void applyAlarmReply(Configuration& configuration, const link::Frame& frame);
// One channel's message: UTF-16 code units from byte 11 to the last byte received and
// never past byte 26; a lone last byte is dropped. U+0000 and a lone surrogate become
// U+FFFD, as the screen shows them.
void applyAlarmMsgReply(Configuration& configuration, const link::Frame& frame);
// One channel's enable flag, relay and numbers.
void applyMsgSendReply(Configuration& configuration, const link::Frame& frame);
// The four DI levels and the eight thresholds.
void applyMsgVReply(Configuration& configuration, const link::Frame& frame);
void applyWndCftReply(Configuration& configuration, const link::Frame& frame);
// One alarm number: its first digit as a value, the other ten in packed BCD. A frame
// that ends before the number does, or holds a digit above 9, changes nothing.
void applyTelNumReply(Configuration& configuration, const link::Frame& frame);

// Dispatches on the frame's command byte; false for a frame that carries none of the
// above.
bool applyReply(Configuration& configuration, const link::Frame& frame);

}  // namespace rx::config
