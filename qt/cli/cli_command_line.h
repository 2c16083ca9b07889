#pragma once
// The batch program's command line: a command, its files and ports, and the options.

#include <QString>
#include <QStringList>
#include <optional>

#include "batch/port_run.h"

namespace rx::qt {

struct CliOptions {
  bool listPorts = false;  // the command "ports"
  batch::Request request;
  QString file;    // write and diff: the configuration file
  QString output;  // read: -o FILE|DIR
  QStringList ports;
  bool json = false;
};

struct CliCommandLine {
  std::optional<CliOptions> run;  // set when there is work to do
  QString output;                 // printed before ending: to stdout when exitCode is 0, else stderr
  int exitCode = 0;               // 2 for a command line the program does not take
};

// `arguments` starts with the program's name, as argv does.
CliCommandLine parseCliCommandLine(const QStringList& arguments);

}  // namespace rx::qt
