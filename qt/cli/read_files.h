#pragma once
// Where "read" puts what it found: one file, one file a port in a folder, or the
// standard output.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "batch/port_report.h"

namespace rx::qt {

struct ReadTargets {
  QString file;       // one port into this file
  QString directory;  // else one file a port, named after the port, in this folder
  bool toStdout() const { return file.isEmpty() && directory.isEmpty(); }
};

// output is -o: empty for the standard output. A folder (several ports, an existing
// folder, or a name ending in "/") is made when missing; nothing when the place cannot
// take the files.
std::optional<ReadTargets> readTargets(const QString& output, const QStringList& ports);

// Writes the port's configuration into its file, and notes the file in the report; the
// reason, in the chosen language, when the file cannot be written.
std::optional<std::string> saveReading(batch::PortReport& report, const ReadTargets& targets);

}  // namespace rx::qt
