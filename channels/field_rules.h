#pragma once

namespace rx::channels {

class ChannelTable;

// Gives each text field of the table its key rule and its change rule: thresholds,
// messages, count, interval and window coefficient.
void attachFieldRules(ChannelTable& table);

}  // namespace rx::channels
