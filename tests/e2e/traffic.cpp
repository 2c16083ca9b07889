#include "tests/e2e/traffic.h"

#include <fstream>
#include <sstream>
#include <string>

namespace rx::e2e {

std::vector<LoggedFrame> Traffic::requests() const {
  std::vector<LoggedFrame> out;
  for (const LoggedFrame& f : frames)
    if (f.fromTool) out.push_back(f);
  return out;
}

std::vector<LoggedFrame> Traffic::replies() const {
  std::vector<LoggedFrame> out;
  for (const LoggedFrame& f : frames)
    if (!f.fromTool) out.push_back(f);
  return out;
}

std::vector<LoggedFrame> Traffic::requests(std::uint8_t command, std::uint8_t op) const {
  std::vector<LoggedFrame> out;
  for (const LoggedFrame& f : requests())
    if (f.bytes.size() > 9 && f.bytes[8] == command && f.bytes[9] == op) out.push_back(f);
  return out;
}

Traffic readTraffic(const std::filesystem::path& log) {
  Traffic traffic;
  std::ifstream in(log);
  std::string line;
  // A line still being written has no newline yet: getline gives it whole or not at all
  // only at the end, so a last line without its end is left for the next read.
  while (std::getline(in, line)) {
    if (in.eof()) break;
    std::istringstream fields(line);
    LoggedFrame frame;
    std::string direction;
    fields >> frame.ms >> direction;
    frame.fromTool = direction == "rx";
    unsigned byte = 0;
    while (fields >> std::hex >> byte) frame.bytes.push_back(static_cast<std::uint8_t>(byte));
    traffic.frames.push_back(std::move(frame));
  }
  return traffic;
}

}  // namespace rx::e2e
