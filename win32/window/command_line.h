#pragma once
// The window program's command line, as UTF-8 words: the options of the Linux program
// (--port, --lang, --trace, --help, --version) and --script, the test hook (script.h).

#include <optional>
#include <string>
#include <vector>

namespace rx::win32 {

struct WindowOptions {
  std::string port;             // --port NAME: chosen in the port window when listed
  std::optional<bool> english;  // --lang en (true) or zh (false)
  std::string trace;            // --trace FILE: the traffic log's lines, from the start
  std::string script;           // --script FILE
};

struct WindowCommandLine {
  std::optional<WindowOptions> run;  // set when the program is to start
  std::string output;                // shown before ending
  int exitCode = 0;                  // 2 for a command line the program does not take
};

// `words` starts with the program's name, as argv does. A value follows its option or an
// "=": --port COM3 and --port=COM3 are the same.
WindowCommandLine parseWindowCommandLine(const std::vector<std::string>& words);

}  // namespace rx::win32
