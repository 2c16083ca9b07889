// The batch program: one command on every port named, all at once, headless.
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <variant>
#include <vector>

#include "app/port_list.h"
#include "batch/port_listing.h"
#include "batch/port_run.h"
#include "batch/progress_display.h"
#include "batch/read_targets.h"
#include "batch/run_files.h"
#include "batch/run_output.h"
#include "config/configuration_file.h"
#include "qt/cli/cli_command_line.h"
#include "qt/cli/headless_services.h"
#include "qt/cli/interrupt.h"
#include "qt/cli/port_lookup.h"
#include "qt/language_choice.h"
#include "qt/qt_port_catalogue.h"
#include "qt/translation.h"

namespace {

using namespace rx;

int refuse(const std::string& message) {
  std::fprintf(stderr, "rx58l0103-cli: %s\n", message.c_str());
  return 2;
}

// The system asks every adapter for its description again for each port: only the list
// of ports, the record and a reconnection use them, and a run need not wait for them.
qt::QtPortCatalogue systemPorts(bool withAdapters) {
  return qt::QtPortCatalogue(qt::QtPortCatalogue::systemHardware, qt::QtPortCatalogue::defaultMapDirectory(),
                             withAdapters ? qt::QtPortCatalogue::AdapterLookup(qt::QtPortCatalogue::systemAdapter)
                                          : [](PortEntry&) {});
}

std::vector<PortEntry> listedPorts(qt::QtPortCatalogue& system) {
  std::vector<PortEntry> entries = app::EnumSerialPorts(system);
  std::erase_if(entries, [](const PortEntry& entry) { return entry.name.empty(); });
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const qt::CliCommandLine commandLine = qt::parseCliCommandLine(arguments);
  if (!commandLine.run) {
    std::fputs(commandLine.output.toLocal8Bit().constData(), commandLine.exitCode == 0 ? stdout : stderr);
    return commandLine.exitCode;
  }
  const batch::CliOptions& options = *commandLine.run;
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("rx58l0103-cli"));
  qt::useLanguage(qt::chosenLanguage(options.language.empty() ? std::nullopt
                                                              : qt::languageNamed(QString::fromStdString(options.language))));

  // The record names each port's adapter by its serial number; a reconnection knows it by it.
  const bool reconnecting = options.request.reconnectWithinMs > 0;
  qt::QtPortCatalogue system = systemPorts(options.listPorts || !options.record.empty() || reconnecting);
  std::vector<PortEntry> entries = listedPorts(system);
  if (options.listPorts && !options.probe) {
    std::fputs((options.json ? batch::portJson(entries) : batch::portTable(entries)).c_str(), stdout);
    return 0;
  }

  // The signals are caught from here on, so that a stop always ends with the report; the
  // runs are there to stop once they are made.
  qt::QtTimerFactory timers;
  qt::QtClock clock;
  std::vector<std::unique_ptr<qt::HeadlessPort>> lines;
  std::vector<std::unique_ptr<batch::PortRun>> runs;
  const qt::Interrupt interrupt([&runs](const std::string& signal) {
    for (const auto& run : runs) run->stop("stopped by " + signal);
  });

  // Everything the command line names is checked before any port opens.
  batch::Request request = options.request;
  request.readFirmware = !options.record.empty();
  if (!options.file.empty()) {
    auto loaded = config::loadConfigurationFile(options.file);
    if (const auto* problem = std::get_if<config::FileProblem>(&loaded)) return refuse(qt::shown(problem->message()).toStdString());
    request.file = std::get<config::ConfigurationDocument>(loaded).configuration;
  }
  // A probe runs the handshake alone on every port listed.
  std::vector<PortEntry> chosen = options.probe ? entries : std::vector<PortEntry>{};
  if (options.probe) request.command = batch::Command::Probe;
  for (const std::string& port : options.ports) {
    const std::optional<PortEntry> entry = qt::findPort(entries, port);
    if (!entry) return refuse("unknown port " + port + " (see: rx58l0103-cli ports)");
    // A device path and its name in the list are one port, and so are two names of one device.
    for (const PortEntry& before : chosen)
      if (qt::samePort(before, *entry)) return refuse("A port is named twice: " + port + ".");
    chosen.push_back(*entry);
  }
  const std::variant<batch::ReadTargets, std::string> placed =
      request.command == batch::Command::Read ? batch::readTargets(options.output, options.ports) : batch::ReadTargets{};
  if (const auto* problem = std::get_if<std::string>(&placed)) return refuse(*problem);
  const batch::ReadTargets* const targets = &std::get<batch::ReadTargets>(placed);
  const batch::TextShown shown = [](const Text& text) { return qt::shown(text).toStdString(); };
  batch::RunFiles files;
  if (const auto problem = files.open({options.trace, options.record, options.watchCsv}, shown)) return refuse(*problem);

  for (std::size_t i = 0; i < chosen.size(); ++i) {
    lines.push_back(std::make_unique<qt::HeadlessPort>(entries));
    qt::HeadlessPort& line = *lines.back();
    runs.push_back(std::make_unique<batch::PortRun>(utf8(chosen[i].name),
                                                    options.probe ? utf8(chosen[i].name) : options.ports[i],
                                                    request,
                                                    batch::PortServices{timers, line.port, clock, line.ports, shown,
                                                                        batch::readingKeeper(*targets, shown),
                                                                        [&line, &system] { return line.ports.replace(listedPorts(system)); }}));
  }
  // With --json the standard output holds the JSON alone: a watch's lines go beside it.
  files.follow(runs, request, chosen, options.json ? stderr : stdout);
  const std::vector<ScopedConnection> endings = batch::whenAllEnded(runs, [] {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  });
  // A configuration read to the standard output keeps it for itself.
  std::FILE* const out = targets->toStdout() && request.command == batch::Command::Read ? stderr : stdout;
  const bool terminal = ::isatty(::fileno(out)) == 1;
  const batch::ProgressDisplay progress(runs, timers, out, terminal, options.json || options.probe || request.watch);

  for (const auto& run : runs) run->start();
  if (!runs.empty()) QCoreApplication::exec();
  const int status = batch::printEnd(runs, chosen, request,
                                     {out, options.json, options.probe, targets->toStdout(), !terminal && !options.json});
  return files.finish(status, stderr);
}
