#pragma once
// The Windows command-line tool's command line, as UTF-8 words: so far `read` and
// `write`, `diff` and `version` on named ports, with -o, --no-verify and --json.

#include <optional>
#include <string>
#include <vector>

#include "batch/port_run.h"

namespace rx::win32 {

struct CliOptions {
  bool listPorts = false;  // the command "ports"
  batch::Request request;
  std::string file;    // write and diff: the configuration file
  std::string output;  // read: -o FILE|DIR
  std::vector<std::string> ports;
  bool json = false;
  std::optional<bool> english;  // --lang en (true) or zh (false)
};

struct CliCommandLine {
  std::optional<CliOptions> run;  // set when there is work to do
  std::string output;             // printed before ending: to stdout when exitCode is 0, else stderr
  int exitCode = 0;               // 2 for a command line the program does not take
};

// `words` starts with the program's name, as argv does.
CliCommandLine parseCliCommandLine(const std::vector<std::string>& words);

}  // namespace rx::win32
