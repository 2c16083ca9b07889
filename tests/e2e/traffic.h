#pragma once
// The module simulator's traffic log, read back: one frame a line, from the tool
// (a request, stamped with its last byte) or to it (a reply, stamped with its first).

#include <cstdint>
#include <filesystem>
#include <vector>

namespace rx::e2e {

using Bytes = std::vector<std::uint8_t>;

struct LoggedFrame {
  double ms = 0;          // since the simulator started
  bool fromTool = false;  // a request; else a reply
  Bytes bytes;
};

struct Traffic {
  std::vector<LoggedFrame> frames;

  std::vector<LoggedFrame> requests() const;
  std::vector<LoggedFrame> replies() const;
  // Requests of one command (byte 8) with one op byte (byte 9).
  std::vector<LoggedFrame> requests(std::uint8_t command, std::uint8_t op) const;
};

Traffic readTraffic(const std::filesystem::path& log);

}  // namespace rx::e2e
