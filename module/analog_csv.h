#pragma once
// Analog readings as CSV: a line a reading, its time and then AI1..AI4 in volts. The
// command line's watch and the window's live chart write the same lines.

#include <array>
#include <string>

#include "platform/text.h"

namespace rx::module {

std::string analogCsvHeader();  // without the line break
std::string analogCsvLine(const std::string& time, const std::array<Text, 4>& volts);

}  // namespace rx::module
