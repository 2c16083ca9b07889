#pragma once
// Alarm message texts: what a message field can show and hold.

#include <string>

#include "config/channel_rows.h"

namespace rx::config {


// A control character, a line or paragraph separator and a surrogate without its other
// half can be neither shown nor typed: a text field would cut the text at U+0000, refuse
// a control character or separator, or drop the lone half, and the next write of the
// field would then carry something else than the screen showed. Each becomes U+FFFD,
// which the field holds, shows and writes back like any character. A whole surrogate
// pair is one character and stays as it came.
std::u16string showableMessage(std::u16string units);
// Whether every code unit shows as itself: showableMessage would change none.
bool isShowableMessage(const std::u16string& units);
// For a report: the text with every code unit that would not show as itself written as
// \uXXXX, so two different messages never read alike.
std::u16string spelledMessage(const std::u16string& units);
// Whether a field could hold the text as typed: at most eight code units, no control
// character, no line or paragraph separator, no lone surrogate.
bool isHoldableMessage(const std::u16string& text);

}  // namespace rx::config
