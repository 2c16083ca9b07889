/*
 * Decides from the output option and the number of ports where readings go, and later writes each
 * port's configuration there. At most one of file and directory is set, and saveReading picks its
 * path by which one is empty.
 */
#include "qt/cli/read_files.h"

#include <QDir>
#include <QFileInfo>

#include "config/configuration_file.h"
#include "qt/translation.h"

namespace rx::qt {

std::optional<ReadTargets> readTargets(const QString& output, const QStringList& ports) {
  if (output.isEmpty()) return ReadTargets{};
  const QFileInfo place(output);
  const bool folder = ports.size() > 1 || place.isDir() || output.endsWith(QLatin1Char('/'));
  if (folder) {
    if (!QDir().mkpath(output)) return std::nullopt;
    return ReadTargets{{}, output};
  }
  // A missing folder for a single file is not made, unlike the folder case above.
  if (!place.absoluteDir().exists()) return std::nullopt;
  return ReadTargets{output, {}};
}

std::optional<std::string> saveReading(batch::PortReport& report, const ReadTargets& targets) {
  // Nothing to save is no failure: the report is left as it is.
  if (!report.configuration || targets.toStdout()) return std::nullopt;
  const config::ConfigurationDocument document{*report.configuration, std::nullopt};
  // In a folder, a port reported as /dev/ttyUSB0 goes to ttyUSB0.json.
  const QString file = targets.directory.isEmpty()
                           ? targets.file
                           : QDir(targets.directory)
                                 .filePath(QFileInfo(QString::fromStdString(report.port)).fileName() +
                                           QStringLiteral(".json"));
  if (const auto problem = config::saveConfigurationFile(file.toStdString(), document))
    return shown(problem->message()).toStdString();
  report.reading = file.toStdString();
  return std::nullopt;
}

}  // namespace rx::qt
