#pragma once
// The reads of the module, as requests for the link's queue: their bytes, the answer
// that satisfies each, and the lengths an answer can have.

#include "link/request_queue.h"
#include "platform/text.h"

namespace rx::config {

// The configuration's reads, in order: count and interval, the twelve messages, the
// twelve enable, relay and number bytes, levels and thresholds, window coefficient.
inline constexpr int ConfigurationReadCount = 27;
// Each keeps the line until answered, is sent three times at most, and the next goes a
// query step after its answer.
link::Request configurationRead(int index);
// What the read asks for, as the operator knows it: "报警次数", "DI2 报警信息", ...
Text configurationReadName(int index);

// Alarm number index (0 is number 1): paced 200 ms apart, each answer taken as it comes.
link::Request numberRead(int index);
inline constexpr int NumberPaceMs = 200;

link::Request versionRead();
link::Request analogRead();
link::Request passwordRead();

// Whether a reply's length can be right for its command: an answer cut short, or a
// message of half a character, is refused and asked for again.
bool replyFits(const link::Frame& frame);

}  // namespace rx::config
