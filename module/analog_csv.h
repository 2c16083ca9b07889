#pragma once
// Analog readings as CSV: a line a reading, its time and then AI1..AI4 in volts. The
// command line's watch and the window's live chart write the same lines.

#include <array>
#include <chrono>
#include <string>

#include "platform/text.h"

namespace rx::module {

std::string analogCsvHeader();  // without the line break
std::string analogCsvLine(const std::string& time, const std::array<Text, 4>& volts);
// A reading's time, in the file and on the watch's lines: local ISO 8601 to the
// millisecond, so readings less than a second apart keep their order and place.
std::string analogTime(std::chrono::system_clock::time_point when);

}  // namespace rx::module
