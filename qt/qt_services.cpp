#include "qt/qt_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace rx::qt {

void QtShell::openUrl(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtProgram::end() {
  port_.closePort();
  // exit, not quit: quit would ask every window to close, and a window may refuse.
  QCoreApplication::exit(0);
}

}  // namespace rx::qt
