#pragma once
// The tool's command line. Read before the application starts, so that --help,
// --version and a mistake need no display.

#include <QString>
#include <QStringList>
#include <optional>

namespace rx::qt {

struct ToolOptions {
  QString port;   // chosen in the port window when listed
  QString trace;  // file that every frame on the line is written to, a line each
};

struct CommandLine {
  std::optional<ToolOptions> run;  // set when the windows are to start
  QString output;                  // printed before ending: to stdout when exitCode is 0, else stderr
  int exitCode = 0;                // 2 for a command line the tool does not take
};

// `arguments` starts with the program's name, as argv does.
CommandLine parseCommandLine(const QStringList& arguments);

}  // namespace rx::qt
