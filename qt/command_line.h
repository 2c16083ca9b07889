#pragma once
// The tool's command line. Read before the application starts, so that --help,
// --version and a mistake need no display.

#include <QString>
#include <QStringList>
#include <optional>

#include "qt/parsed_command_line.h"
#include "qt/translation.h"

namespace rx::qt {

struct ToolOptions {
  QString port;                      // chosen in the port window when listed
  std::optional<Language> language;  // for this start only
  QString trace;                     // file that every frame on the line is written to, a line each
};

// run is set when the windows are to start.
using CommandLine = ParsedCommandLine<ToolOptions>;

// `arguments` starts with the program's name, as argv does.
CommandLine parseCommandLine(const QStringList& arguments);

}  // namespace rx::qt
