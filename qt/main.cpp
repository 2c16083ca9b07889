// The tool: the port window first; the rest follows from the operator's actions.
#include <QApplication>

#include "qt/cjk_font.h"
#include "qt/qt_platform.h"
#include "qt/tool_view.h"
#include "tool/tool.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("rx58l0103"));
  QApplication::setApplicationDisplayName(QStringLiteral("RX58L0103"));
  // The program ends only through its exit commands, never by a window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  rx::qt::useCjkFont();

  rx::qt::QtPlatform services;
  rx::Tool tool(services.platform);
  rx::qt::ToolView views(tool);
  tool.start();
  return QApplication::exec();
}
