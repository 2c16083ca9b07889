/*
 * Reads and writes everything through one QSettings, each value under its own key. A value not yet
 * stored comes back as the home directory for the folder, and as empty for the record file, the
 * port and the geometry.
 */
#include "qt/tool_settings.h"

#include <QDir>

#include "qt/qt_text.h"
#include "qt/tool_view.h"
#include "tool/tool.h"

namespace rx::qt {
namespace {

// Renaming a key loses what earlier runs stored under it.
const QString FolderKey = QStringLiteral("files/lastFolder");
const QString RecordKey = QStringLiteral("files/record");
const QString PortKey = QStringLiteral("port/last");
const QString GeometryKey = QStringLiteral("mainWindow/geometry");

}  // namespace

QString ToolSettings::lastFolder() const { return settings_.value(FolderKey, QDir::homePath()).toString(); }

void ToolSettings::setLastFolder(const QString& folder) { settings_.setValue(FolderKey, folder); }

QString ToolSettings::recordFile() const { return settings_.value(RecordKey).toString(); }

void ToolSettings::setRecordFile(const QString& file) { settings_.setValue(RecordKey, file); }

void ToolSettings::followPort(Tool& tool, const QString& commandLinePort) {
  app::PortWindow& ports = tool.windows.portWindow;
  const QString port = commandLinePort.isEmpty() ? settings_.value(PortKey).toString() : commandLinePort;
  ports.preferredPort = port.toStdString();
  ports.preferredPortNamed = !commandLinePort.isEmpty();
  // The list's text is read at the click, so a port from the command line is not stored before
  // then. Both this object and the port window must outlive the connection.
  ports.connectButton.click.connect([this, &ports] { settings_.setValue(PortKey, toQString(ports.portList.text())); });
}

void ToolSettings::restoreMainWindow(ToolView& views) {
  views.main().restorePlacement(settings_.value(GeometryKey).toByteArray());
}

void ToolSettings::saveMainWindow(ToolView& views) {
  settings_.setValue(GeometryKey, views.main().saveGeometry());
}

}  // namespace rx::qt
