#pragma once
// Where "read" puts what it found: one file, one file a port in a folder, or the
// standard output (when -o is not given).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "batch/port_report.h"
#include "batch/port_run.h"

namespace rx::batch {

struct ReadTargets {
  std::filesystem::path file;       // one port into this file
  std::filesystem::path directory;  // else one file a port, named after the port, in this folder
  bool toStdout() const { return file.empty() && directory.empty(); }
};

// output is -o in UTF-8. A folder (several ports, an existing folder, or a name ending in
// a separator) is made when missing; nothing when the place cannot take the files.
std::optional<ReadTargets> readTargets(const std::string& output, std::size_t ports);

// Writes the port's configuration into its file and notes the file in the report; the
// reason, as shown, when it cannot be written. In a folder the file is named after the
// port's last part: /dev/ttyUSB0 into ttyUSB0.json.
std::optional<std::string> saveReading(PortReport& report, const ReadTargets& targets, const TextShown& shown);
// saveReading into targets, as a port's services keep a reading.
std::function<std::optional<std::string>(PortReport&)> readingKeeper(ReadTargets targets, TextShown shown);

}  // namespace rx::batch
