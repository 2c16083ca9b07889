#include "qt/cli/read_files.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "config/configuration_file.h"

namespace rx::qt {

std::optional<ReadTargets> readTargets(const QString& output, const QStringList& ports) {
  if (output.isEmpty()) return ReadTargets{};
  const QFileInfo place(output);
  const bool folder = ports.size() > 1 || place.isDir() || output.endsWith(QLatin1Char('/'));
  if (folder) {
    if (!QDir().mkpath(output)) return std::nullopt;
    return ReadTargets{{}, output};
  }
  if (!place.absoluteDir().exists()) return std::nullopt;
  return ReadTargets{output, {}};
}

void saveReadings(std::vector<batch::PortReport>& reports, const ReadTargets& targets) {
  for (batch::PortReport& report : reports) {
    if (!report.configuration) continue;
    const config::ConfigurationDocument document{*report.configuration, std::nullopt};
    if (targets.toStdout()) {
      std::fputs(config::writeDocument(document).c_str(), stdout);
      continue;
    }
    const QString file = targets.directory.isEmpty()
                             ? targets.file
                             : QDir(targets.directory)
                                   .filePath(QFileInfo(QString::fromStdString(report.port)).fileName() +
                                             QStringLiteral(".json"));
    if (const auto problem = config::saveConfigurationFile(file.toStdString(), document)) {
      report.outcome = batch::Outcome::Failed;
      report.error = utf8(problem->message());
    } else {
      report.reading = file.toStdString();
    }
  }
}

}  // namespace rx::qt
