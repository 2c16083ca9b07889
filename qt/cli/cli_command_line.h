#pragma once
// The batch program's command line: a command, its files and ports, and the options.

#include <QString>
#include <QStringList>
#include <optional>

#include "qt/parsed_command_line.h"
#include "qt/translation.h"

#include "batch/port_run.h"

namespace rx::qt {

struct CliOptions {
  bool listPorts = false;  // the command "ports"
  bool probe = false;      // ports --probe: the handshake on every port listed
  batch::Request request;
  QString file;    // write and diff: the configuration file
  QString output;  // read: -o FILE|DIR
  QStringList ports;
  bool json = false;
  QString trace;  // every frame into this file
  QString record;  // a line per port and command appended to this file
  QString watchCsv;  // analog --watch: time,AI1..AI4 lines appended to this file
  std::optional<Language> language;  // --lang
};

using CliCommandLine = ParsedCommandLine<CliOptions>;

// `arguments` starts with the program's name, as argv does.
CliCommandLine parseCliCommandLine(const QStringList& arguments);

}  // namespace rx::qt
