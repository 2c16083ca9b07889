#pragma once
// How a watch of the analog inputs writes each reading: a line for the operator and a
// CSV line for a file.

#include <array>
#include <string>

#include "platform/text.h"

namespace rx::batch {

// "2.0 3.0 5.0 8.0": AI1 first, in volts.
std::string voltsText(const std::array<Text, 4>& volts);
// The time, two spaces, then the volts.
std::string watchLine(const std::string& time, const std::array<Text, 4>& volts);
std::string watchCsvHeader();
std::string watchCsvLine(const std::string& time, const std::array<Text, 4>& volts);

}  // namespace rx::batch
