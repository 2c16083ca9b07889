#pragma once
// The batch program's command line: QCommandLineParser splits it and writes the help;
// what each command takes is checked as on every system (batch/cli_options.h).

#include <QStringList>

#include "batch/cli_options.h"
#include "qt/parsed_command_line.h"

namespace rx::qt {

using CliCommandLine = ParsedCommandLine<batch::CliOptions>;

// `arguments` starts with the program's name, as argv does.
CliCommandLine parseCliCommandLine(const QStringList& arguments);

}  // namespace rx::qt
