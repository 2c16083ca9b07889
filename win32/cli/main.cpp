// The command-line tool on Windows: one command on every port named, all at once, on the
// Win32 binding. Its reports, files and progress are the Linux program's, from the same
// batch runs.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>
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
#include "texts/english_reading.h"
#include "win32/command_line_words.h"
#include "win32/cli/command_line.h"
#include "win32/cli/console_interrupt.h"
#include "win32/cli/console_output.h"
#include "win32/comm_port.h"
#include "win32/event_loop.h"
#include "win32/loop_timer.h"
#include "win32/port_registry.h"
#include "win32/system_clock.h"

namespace {

using namespace rx;

std::filesystem::path pathOf(const std::string& utf8Path) { return std::u8string(utf8Path.begin(), utf8Path.end()); }

int refuse(const std::string& message) {
  std::fprintf(stderr, "rx58l0103-cli: %s\n", message.c_str());
  return 2;
}

// The ports as the program found them at its start.
class ListedPorts : public PortCatalogue {
 public:
  explicit ListedPorts(std::vector<PortEntry> entries) : entries_(std::move(entries)) {}
  std::vector<PortEntry> enumerate() override { return entries_; }
  DeviceAccess accessOf(const std::string&) const override { return {}; }

 private:
  std::vector<PortEntry> entries_;
};

// A COM port needs no list to be opened: one the registry does not hold is added as
// its device path.
PortEntry entryNamed(std::vector<PortEntry>& entries, const std::string& name) {
  for (const PortEntry& entry : entries)
    if (utf8(entry.name) == name) return entry;
  entries.emplace_back(fromUtf8(name), "\\\\.\\" + name);
  return entries.back();
}

}  // namespace

int main() {
  // The reports are UTF-8, Chinese included.
  ::SetConsoleOutputCP(CP_UTF8);
  const win32::CliCommandLine commandLine = win32::parseCliCommandLine(win32::commandLineWords());
  if (!commandLine.run) {
    std::fputs(commandLine.output.c_str(), commandLine.exitCode == 0 ? stdout : stderr);
    return commandLine.exitCode;
  }
  const batch::CliOptions& options = *commandLine.run;
  // --lang, else RX58_LANG, else Chinese.
  const char* const languageVariable = std::getenv("RX58_LANG");
  const bool english = options.language.empty() ? languageVariable != nullptr && std::string(languageVariable) == "en"
                                                : options.language == "en";
  const batch::TextShown shown = [english](const Text& text) { return utf8(english ? texts::inEnglish(text) : text); };
  // The record names each port's adapter by its serial number; a reconnection knows the
  // device by the registry's entry.
  const bool reconnecting = options.request.reconnectWithinMs > 0;
  std::vector<PortEntry> entries = options.listPorts || !options.record.empty() || reconnecting
                                       ? win32::registeredPorts()
                                       : std::vector<PortEntry>{};
  if (options.listPorts && !options.probe) {
    std::fputs((options.json ? batch::portJson(entries) : batch::portTable(entries)).c_str(), stdout);
    return 0;
  }

  // Console events are caught from here on, so that a stop always ends with the report;
  // the runs are there to stop once they are made.
  win32::EventLoop loop;
  win32::LoopTimerFactory timers(loop);
  win32::SystemClock clock;
  std::optional<ListedPorts> catalogue;  // once every port named is listed
  std::vector<std::unique_ptr<win32::CommPort>> lines;
  std::vector<std::unique_ptr<batch::PortRun>> runs;
  const win32::ConsoleInterrupt interrupt(loop, [&runs](const std::string& how) {
    for (const auto& run : runs) run->stop("stopped by " + how);
  });

  // Everything the command line names is checked before any port opens.
  batch::Request request = options.request;
  request.readFirmware = !options.record.empty();
  if (!options.file.empty()) {
    auto loaded = config::loadConfigurationFile(pathOf(options.file));
    if (const auto* problem = std::get_if<config::FileProblem>(&loaded)) return refuse(shown(problem->message()));
    request.file = std::get<config::ConfigurationDocument>(loaded).configuration;
  }
  // A probe runs the handshake alone on every port listed.
  std::vector<PortEntry> chosen = options.probe ? entries : std::vector<PortEntry>{};
  if (options.probe) request.command = batch::Command::Probe;
  for (const std::string& port : options.ports) {
    if (app::PortNumber(fromUtf8(port)) <= 0) return refuse("unknown port " + port + " (a port is named COMn)");
    chosen.push_back(entryNamed(entries, port));
  }
  const std::variant<batch::ReadTargets, std::string> placed =
      request.command == batch::Command::Read ? batch::readTargets(options.output, options.ports) : batch::ReadTargets{};
  if (const auto* problem = std::get_if<std::string>(&placed)) return refuse(*problem);
  const batch::ReadTargets* const targets = &std::get<batch::ReadTargets>(placed);
  batch::RunFiles files;
  if (const auto problem = files.open({options.trace, options.record, options.watchCsv}, shown)) return refuse(*problem);

  catalogue.emplace(entries);
  for (const PortEntry& port : chosen) {
    lines.push_back(std::make_unique<win32::CommPort>(loop));
    runs.push_back(std::make_unique<batch::PortRun>(
        utf8(port.name), utf8(port.name), request,
        batch::PortServices{timers, *lines.back(), clock, *catalogue, shown, batch::readingKeeper(*targets, shown),
                            [] { return win32::registeredPorts(); }}));
  }
  // With --json the standard output holds the JSON alone: a watch's lines go beside it.
  files.follow(runs, request, chosen, options.json ? stderr : stdout);
  const std::vector<ScopedConnection> endings = batch::whenAllEnded(runs, [&loop] { loop.post([&loop] { loop.quit(); }); });
  // A configuration read to the standard output keeps it for itself.
  std::FILE* const out = targets->toStdout() && request.command == batch::Command::Read ? stderr : stdout;
  const win32::ConsoleEscapes console(out);
  const bool terminal = console.drawInPlace();
  const batch::ProgressDisplay progress(runs, timers, out, terminal, options.json || options.probe || request.watch);

  for (const auto& run : runs) run->start();
  if (!runs.empty()) loop.run();
  const int status = batch::printEnd(runs, chosen, request,
                                     {out, options.json, options.probe, targets->toStdout(), !terminal && !options.json});
  return files.finish(status, stderr);
}
