#pragma once
// How a watch of the analog inputs shows each reading to the operator; its CSV line is
// module/analog_csv.h.

#include <array>
#include <string>

#include "platform/text.h"

namespace rx::batch {

// "2.0 3.0 5.0 8.0": AI1 first, in volts.
std::string voltsText(const std::array<Text, 4>& volts);
// The time, two spaces, then the volts.
std::string watchLine(const std::string& time, const std::array<Text, 4>& volts);
// The time, two spaces, then what happened between two readings.
std::string watchLine(const std::string& time, const std::string& note);

}  // namespace rx::batch
