#pragma once
// A text of the core in English without Qt: a catalogue text whole, else a text filled
// from a pattern (platform/texts.h) as the pattern's English with each argument read in
// turn, else unchanged (a port name, a number). Of several patterns that fit, the one
// whose reading leaves the least Chinese, the more specific on a tie. The one rule for
// every program: the Qt binding's shown() reads through it too.

#include "platform/text.h"

namespace rx::texts {

Text inEnglish(const Text& chinese);

}  // namespace rx::texts
