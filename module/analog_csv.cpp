/*
 * Formats the header, times and lines of the analog CSV; analogCsvLine fills its five cells in the
 * header's column order, so both must change together.
 */
#include "module/analog_csv.h"

#include "platform/csv.h"
#include "platform/local_time.h"

namespace rx::module {

std::string analogCsvHeader() { return "time,AI1,AI2,AI3,AI4"; }

std::string analogTime(std::chrono::system_clock::time_point when) { return isoLocalTime(when, true); }

std::string analogCsvLine(const std::string& time, const std::array<Text, 4>& volts) {
  return csvRow({time, utf8(volts[0]), utf8(volts[1]), utf8(volts[2]), utf8(volts[3])});
}

}  // namespace rx::module
