// The batch program: one command on every port named, all at once, headless.
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/port_list.h"
#include "batch/analog_watch.h"
#include "module/analog_csv.h"
#include "batch/frame_trace.h"
#include "batch/port_listing.h"
#include "batch/port_probe.h"
#include "batch/port_run.h"
#include "batch/report_output.h"
#include "batch/run_output.h"
#include "batch/run_record.h"
#include "config/configuration_file.h"
#include "qt/cli/cli_command_line.h"
#include "qt/cli/headless_services.h"
#include "qt/cli/interrupt.h"
#include "qt/cli/port_lookup.h"
#include "qt/cli/progress_display.h"
#include "qt/cli/read_files.h"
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
  const qt::CliOptions& options = *commandLine.run;
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("rx58l0103-cli"));
  qt::useLanguage(qt::chosenLanguage(options.language));

  // The record names each port's adapter by its serial number; a reconnection knows it by it.
  const bool reconnecting = options.request.reconnectWithinMs > 0;
  qt::QtPortCatalogue system = systemPorts(options.listPorts || !options.record.isEmpty() || reconnecting);
  std::vector<PortEntry> entries = listedPorts(system);
  if (options.listPorts && !options.probe) {
    std::fputs((options.json ? batch::portJson(entries) : batch::portTable(entries)).c_str(), stdout);
    return 0;
  }

  // Everything the command line names is checked before any port opens.
  batch::Request request = options.request;
  request.readFirmware = !options.record.isEmpty();
  if (!options.file.isEmpty()) {
    auto loaded = config::loadConfigurationFile(options.file.toStdString());
    if (const auto* problem = std::get_if<config::FileProblem>(&loaded)) return refuse(qt::shown(problem->message()).toStdString());
    request.file = std::get<config::ConfigurationDocument>(loaded).configuration;
  }
  // A probe runs the handshake alone on every port listed.
  std::vector<PortEntry> chosen = options.probe ? entries : std::vector<PortEntry>{};
  if (options.probe) request.command = batch::Command::Probe;
  for (const QString& port : options.ports) {
    const std::optional<PortEntry> entry = qt::findPort(entries, port.toStdString());
    if (!entry) return refuse("unknown port " + port.toStdString() + " (see: rx58l0103-cli ports)");
    // A device path and its name in the list are one port.
    for (const PortEntry& before : chosen)
      if (before.name == entry->name) return refuse("A port is named twice: " + port.toStdString() + ".");
    chosen.push_back(*entry);
  }
  const std::optional<qt::ReadTargets> targets =
      request.command == batch::Command::Read ? qt::readTargets(options.output, options.ports) : qt::ReadTargets{};
  if (!targets) return refuse("cannot write into " + options.output.toStdString());

  qt::QtTimerFactory timers;
  qt::QtClock clock;
  std::vector<std::unique_ptr<qt::HeadlessPort>> lines;
  std::vector<std::unique_ptr<batch::PortRun>> runs;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    lines.push_back(std::make_unique<qt::HeadlessPort>(entries));
    qt::HeadlessPort& line = *lines.back();
    runs.push_back(std::make_unique<batch::PortRun>(utf8(chosen[i].name),
                                                    options.probe ? utf8(chosen[i].name)
                                                                  : options.ports[static_cast<qsizetype>(i)].toStdString(),
                                                    request,
                                                    batch::PortServices{timers, line.port, clock, line.ports,
                                                                        [](const Text& text) { return qt::shown(text).toStdString(); },
                                                                        [&targets](batch::PortReport& report) {
                                                                          return qt::saveReading(report, *targets);
                                                                        },
                                                                        [&line, &system] { return line.ports.replace(listedPorts(system)); }}));
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> traceFile(nullptr, std::fclose);
  std::optional<batch::FrameTrace> trace;
  if (!options.trace.isEmpty()) {
    traceFile.reset(std::fopen(options.trace.toLocal8Bit().constData(), "w"));
    if (!traceFile) return refuse("cannot write the trace into " + options.trace.toStdString());
    trace.emplace([file = traceFile.get()](const std::string& line) { std::fprintf(file, "%s\n", line.c_str()); },
                  [] { return std::chrono::system_clock::now(); });
    for (const auto& run : runs) trace->follow(run->report().port, run->frames());
  }
  // Appended and flushed a line at a time as each port ends, so a crash loses none.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> recordFile(nullptr, std::fclose);
  std::optional<records::RunRecorder> recorder;
  if (!options.record.isEmpty()) {
    recordFile.reset(std::fopen(options.record.toLocal8Bit().constData(), "a"));
    if (!recordFile) return refuse("cannot append the record to " + options.record.toStdString());
    std::fseek(recordFile.get(), 0, SEEK_END);
    recorder.emplace(
        [file = recordFile.get()](const std::string& line) {
          std::fprintf(file, "%s\n", line.c_str());
          std::fflush(file);
        },
        records::recordFormatFor(options.record.toStdString()), std::ftell(recordFile.get()) == 0);
  }
  std::vector<ScopedConnection> endings;
  for (std::size_t i = 0; i < runs.size(); ++i)
    if (recorder)
      endings.emplace_back(runs[i]->ended.connect([&recorder, &request, run = runs[i].get(), serial = chosen[i].serialNumber] {
        recorder->add(batch::recordOf(run->report(), request, serial, records::isoLocalTime(std::chrono::system_clock::now())));
      }));
  // A watch prints each reading as it comes and appends it to its CSV file, flushed.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> watchFile(nullptr, std::fclose);
  if (!options.watchCsv.isEmpty()) {
    watchFile.reset(std::fopen(options.watchCsv.toLocal8Bit().constData(), "a"));
    if (!watchFile) return refuse("cannot append the readings to " + options.watchCsv.toStdString());
    std::fseek(watchFile.get(), 0, SEEK_END);
    if (std::ftell(watchFile.get()) == 0) std::fprintf(watchFile.get(), "%s\n", module::analogCsvHeader().c_str());
    std::fflush(watchFile.get());
  }
  if (request.watch)
    for (const auto& run : runs)
      endings.emplace_back(run->readingTaken.connect([file = watchFile.get()](const std::array<Text, 4>& volts) {
        const std::string time = records::isoLocalTime(std::chrono::system_clock::now());
        std::printf("%s\n", batch::watchLine(time, volts).c_str());
        std::fflush(stdout);
        if (file == nullptr) return;
        std::fprintf(file, "%s\n", module::analogCsvLine(time, volts).c_str());
        std::fflush(file);
      }));
  std::size_t running = runs.size();
  for (const auto& run : runs)
    endings.emplace_back(run->ended.connect([&running] {
      if (--running == 0) QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }));
  const qt::Interrupt interrupt([&runs](const std::string& signal) {
    for (const auto& run : runs) run->stop("stopped by " + signal);
  });
  // A configuration read to the standard output keeps it for itself.
  std::FILE* const out = targets->toStdout() && request.command == batch::Command::Read ? stderr : stdout;
  const bool terminal = ::isatty(::fileno(out)) == 1;
  const qt::ProgressDisplay progress(runs, out, terminal, options.json || options.probe || request.watch);

  for (const auto& run : runs) run->start();
  if (!runs.empty()) QCoreApplication::exec();

  if (options.probe) {
    std::vector<std::string> answers;
    for (const auto& run : runs) answers.push_back(batch::probeAnswer(run->report()));
    std::fputs((options.json ? batch::probeJson(chosen, answers) : batch::probeTable(chosen, answers)).c_str(), stdout);
    return 0;
  }

  std::vector<batch::PortReport> reports;
  for (const auto& run : runs) reports.push_back(run->report());
  if (request.command == batch::Command::Read && targets->toStdout()) batch::printReadings(reports, stdout);
  const int status = batch::printOutcome(reports, request.file, out, options.json, !terminal && !options.json);
  // Ctrl+C is how a watch ends.
  const bool watchStopped = request.watch && std::all_of(reports.begin(), reports.end(), [](const batch::PortReport& r) {
                              return r.outcome != batch::Outcome::Failed;
                            });
  return watchStopped ? 0 : status;
}
