#include "batch/analog_watch.h"

#include "records/run_record.h"

namespace rx::batch {

std::string voltsText(const std::array<Text, 4>& volts) {
  std::string text;
  for (const Text& input : volts) text += (text.empty() ? "" : " ") + utf8(input);
  return text;
}

std::string watchLine(const std::string& time, const std::array<Text, 4>& volts) {
  return time + "  " + voltsText(volts);
}

std::string watchCsvHeader() { return "time,AI1,AI2,AI3,AI4"; }

std::string watchCsvLine(const std::string& time, const std::array<Text, 4>& volts) {
  return records::csvRow({time, utf8(volts[0]), utf8(volts[1]), utf8(volts[2]), utf8(volts[3])});
}

}  // namespace rx::batch
