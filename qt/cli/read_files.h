#pragma once
// Where "read" puts what it found: one file, one file a port in a folder, or the
// standard output.

#include <QString>
#include <QStringList>
#include <optional>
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

// Writes each port's configuration; a port whose file cannot be written fails with the
// reason.
void saveReadings(std::vector<batch::PortReport>& reports, const ReadTargets& targets);

}  // namespace rx::qt
