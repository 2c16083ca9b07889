#pragma once
// Alarm message texts: what a message field can show and hold.

#include <string>

#include "channels/channel_rows.h"

namespace rx::config {

using channels::MessageMaxLength;  // UTF-16 code units

// U+0000 and a surrogate without its other half can be neither shown nor typed: each
// becomes U+FFFD, which the field holds and writes back like any character. A whole
// surrogate pair stays as it came.
std::u16string showableMessage(std::u16string units);
// Whether a field could hold the text as typed: at most eight code units, no control
// character, no lone surrogate.
bool isHoldableMessage(const std::u16string& text);

}  // namespace rx::config
