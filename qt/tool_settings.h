#pragma once
// What the tool remembers from one run to the next: the folder of the last
// configuration file, the record file, the port last connected and the main window's
// place.

#include <QSettings>
#include <QString>

namespace rx {
struct Tool;
}

namespace rx::qt {

class ToolView;

class ToolSettings {
 public:
  QString lastFolder() const;
  void setLastFolder(const QString& folder);
  // The record file lines go to; empty while nothing is recorded.
  QString recordFile() const;
  void setRecordFile(const QString& file);

  // The port to preselect: the command line's when given, else the last one connected;
  // and from now on the port of every connect is remembered.
  void followPort(Tool& tool, const QString& commandLinePort);

  void restoreMainWindow(ToolView& views);
  void saveMainWindow(ToolView& views);

 private:
  QSettings settings_;
};

}  // namespace rx::qt
