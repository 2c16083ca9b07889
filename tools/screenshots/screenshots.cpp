// Renders each window of the tool, connected to the simulated module, into PNG files
// for the documentation: the port window, the progress dialog, the three pages, the debug
// page with its live chart running, and the traffic log.
// Arguments: the folder, then optionally the language code (zh, the default, or en).
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "qt/files_view.h"
#include "qt/language_choice.h"
#include "qt/qt_platform.h"
#include "qt/record_view.h"
#include "qt/tool_settings.h"
#include "qt/tool_view.h"
#include "qt/traffic_window.h"
#include "sim/simulator.h"
#include "tool/tool.h"

namespace {

// The operator answers every box with OK or Yes.
class AgreeingMessageBox : public rx::MessageBox {
 public:
  int show(const rx::Text&, int flags, const rx::Text&) override {
    return (flags & 7) == rx::MbYesNo ? rx::IdYes : rx::IdOk;
  }
};

void wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool save(QWidget& window, const QString& directory, const char* name) {
  const QString path = directory + "/" + name + ".png";
  const bool saved = window.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

// The debug page while a live reading runs: the technician turns AI1 up past its high
// threshold while AI3 warms slowly; the thresholds come from the table.
bool liveChart(rx::Tool& tool, rx::sim::Simulator& module, rx::qt::ToolView& views, QTabWidget& tabs,
               const QString& out) {
  tabs.setCurrentIndex(2);
  const rx::Text thresholds[] = {u"6.0", u"8.0", u"4.5", u"9.0", u"1.0", u"2.0", u"2.5", u"0.5"};
  for (std::size_t i = 0; i < 8; ++i) tool.channels.thresholdFields[i].setText(thresholds[i]);
  tool.maintenance.liveReadings.liveButton.press();
  for (int second = 0; second < 40; ++second) {
    rx::sim::ModuleState state = module.state();
    state.analogInputs = {static_cast<std::uint8_t>(60 + second * 3), 77,
                          static_cast<std::uint8_t>(100 + second), static_cast<std::uint8_t>(second % 2 ? 205 : 200)};
    module.setState(state);
    wait(1000);
  }
  tool.maintenance.liveReadings.pauseButton.press();
  wait(200);
  return save(views.main(), out, "page-debug-live-chart");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
  QDir().mkpath(out);
  const auto language = rx::qt::languageNamed(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("zh"));
  if (!language) {
    std::fprintf(stderr, "The language is en or zh.\n");
    return 2;
  }
  rx::qt::useLanguage(*language);

  QTemporaryDir portDir;
  qputenv("RX58_PORT_DIR", portDir.path().toLocal8Bit());
  rx::sim::SimOptions options;
  options.portNumber = 1;
  rx::sim::Simulator module(options);
  module.start();

  rx::qt::QtPlatform services;
  AgreeingMessageBox boxes;
  rx::Platform platform{services.timers, services.port,    boxes,          services.shell,
                        services.clock,  services.program, services.ports};
  rx::Tool tool(platform);
  rx::qt::ToolView views(tool);
  rx::qt::ToolSettings settings;
  rx::qt::addFileButtons(tool.files, views.channelFrame(), settings);
  rx::qt::addRecordButton(tool.record, views.main(), settings);
  tool.start();
  wait(300);
  bool ok = save(views.portWindow(), out, "port-window");

  tool.windows.portWindow.connectButton.press();
  wait(1000);
  tool.channels.queryAllButton.press();  // query-all: the progress dialog shows while it runs
  wait(1200);
  ok = save(views.wait(), out, "progress-dialog") && ok;
  wait(6000);
  tool.maintenance.version.readButton.press();  // locks nothing, so the number query can follow
  tool.numbers.queryNumbersButton.press();
  wait(1500);
  tool.maintenance.password.queryButton.press();
  wait(400);
  tool.maintenance.analogInputs.readButton.press();
  wait(400);

  auto* tabs = views.main().findChild<QTabWidget*>();
  const char* pages[] = {"page-factory-and-password", "page-alarm-channels", "page-debug"};
  for (int i = 0; i < 3 && tabs != nullptr; ++i) {
    tabs->setCurrentIndex(i);
    wait(200);
    ok = save(views.main(), out, pages[i]) && ok;
  }
  ok = liveChart(tool, module, views, *tabs, out) && ok;
  views.traffic().window().open();
  wait(400);
  ok = save(views.traffic().window(), out, "traffic-log") && ok;
  services.port.closePort();
  module.stop();
  return ok && tabs != nullptr ? 0 : 1;
}
