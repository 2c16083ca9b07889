// The tool: the port window first; the rest follows from the operator's actions.
#include <QApplication>
#include <cstdio>
#include <optional>

#include "qt/about_box.h"
#include "qt/application_icon.h"
#include "qt/cjk_font.h"
#include "qt/command_line.h"
#include "qt/language_choice.h"
#include "qt/files_view.h"
#include "qt/qt_platform.h"
#include "qt/record_view.h"
#include "qt/tool_settings.h"
#include "qt/tool_view.h"
#include "tool/tool.h"
#include "traffic/trace_file.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const rx::qt::CommandLine commandLine = rx::qt::parseCommandLine(arguments);
  if (!commandLine.run) {
    std::fputs(commandLine.output.toLocal8Bit().constData(), commandLine.exitCode == 0 ? stdout : stderr);
    return commandLine.exitCode;
  }

  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("rx58l0103"));
  QApplication::setApplicationName(QStringLiteral("rx58l0103"));
  QApplication::setApplicationVersion(QStringLiteral(RX_VERSION));
  // No display name: the platform would append it to every title, which already names the tool.
  QApplication::setDesktopFileName(QStringLiteral("io.github.rx58l0103.tool"));
  QApplication::setWindowIcon(rx::qt::applicationIcon());
  // The program ends only through its exit commands, never by a window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  rx::qt::useCjkFont();
  rx::qt::useLanguage(rx::qt::chosenLanguage(commandLine.run->language));

  rx::qt::QtPlatform services;
  rx::Tool tool(services.platform);
  rx::qt::ToolView views(tool);
  rx::qt::addAboutButton(views.main());
  std::optional<rx::traffic::TraceFile> trace;
  if (!commandLine.run->trace.isEmpty()) {
    trace.emplace(views.traffic().recorder(), commandLine.run->trace.toLocal8Bit().toStdString());
    if (!trace->isOpen()) {
      std::fprintf(stderr, "rx58l0103: cannot write the trace file '%s'\n", commandLine.run->trace.toLocal8Bit().constData());
      return 1;
    }
  }
  rx::qt::ToolSettings settings;
  rx::qt::addFileButtons(tool.files, views.channelFrame(), settings);
  rx::qt::addRecordButton(tool.record, views.main(), settings);
  settings.followPort(tool, commandLine.run->port);
  settings.restoreMainWindow(views);
  tool.start();
  const int exitCode = QApplication::exec();
  // A window never shown has no place of its own to keep.
  if (views.main().isVisible()) settings.saveMainWindow(views);
  return exitCode;
}
