#pragma once
// Where "read" puts what it found: one file, one file a port in a folder, or the
// standard output (when -o is not given).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "batch/port_report.h"
#include "batch/port_run.h"

namespace rx::batch {

struct ReadTargets {
  std::filesystem::path file;       // one port into this file
  std::filesystem::path directory;  // else one file a port, named after the port, in this folder
  bool toStdout() const { return file.empty() && directory.empty(); }
};

// output is -o in UTF-8; ports as the command line names them. A folder (several ports,
// an existing folder, or a name ending in a separator) is made when missing. Why not, for
// the command line's refusal, when the place cannot take the files: no folder, something
// other than a file where one goes, or two ports that would be saved into one file.
std::variant<ReadTargets, std::string> readTargets(const std::string& output, const std::vector<std::string>& ports);

// The file a port's reading goes into: -o FILE, or in the folder "module-" and the port's
// last part, /dev/ttyUSB0 into module-ttyUSB0.json and COM3 into module-COM3.json. The
// prefix keeps every name clear of the device names Windows keeps in every folder (COM3,
// NUL, ... with any extension), and the names are the same on every system.
std::filesystem::path readingFile(const ReadTargets& targets, const std::string& port);
// Where a read that failed leaves what it found, so that the file of a good read stays
// as it was: beside it, good.json as good.partial.json.
std::filesystem::path partialFile(const std::filesystem::path& file);

// Writes the port's configuration into its file, or its partial file when the read was
// not complete, and notes the file in the report; the reason, as shown, when it cannot be
// written.
std::optional<std::string> saveReading(PortReport& report, bool complete, const ReadTargets& targets,
                                       const TextShown& shown);
// saveReading into targets, as a port's services keep a reading.
std::function<std::optional<std::string>(PortReport&, bool)> readingKeeper(ReadTargets targets, TextShown shown);

}  // namespace rx::batch
