#pragma once
// The Windows command-line tool's command line, as UTF-8 words: split into options and
// words here, then checked as the Linux program checks it (batch/cli_options.h).

#include <optional>
#include <string>
#include <vector>

#include "batch/cli_options.h"

namespace rx::win32 {

struct CliCommandLine {
  std::optional<batch::CliOptions> run;  // set when there is work to do
  std::string output;                    // printed before ending: to stdout when exitCode is 0, else stderr
  int exitCode = 0;                      // 2 for a command line the program does not take
};

// `words` starts with the program's name, as argv does.
CliCommandLine parseCliCommandLine(const std::vector<std::string>& words);

}  // namespace rx::win32
