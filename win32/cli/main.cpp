// The command-line tool on Windows: one command on every port named, all at once, on the
// Win32 binding. Its reports are the Linux program's, from the same batch runs.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "app/port_list.h"
#include "batch/port_listing.h"
#include "batch/port_run.h"
#include "batch/run_output.h"
#include "config/configuration_file.h"
#include "texts/english_reading.h"
#include "win32/cli/command_line.h"
#include "win32/cli/console_interrupt.h"
#include "win32/cli/read_targets.h"
#include "win32/comm_port.h"
#include "win32/event_loop.h"
#include "win32/loop_timer.h"
#include "win32/port_registry.h"
#include "win32/system_clock.h"

namespace {

using namespace rx;

// The words of the command line in UTF-8, whatever the system's code page.
std::vector<std::string> commandLineWords() {
  int count = 0;
  wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> utf8Words;
  for (int i = 0; i < count; ++i) utf8Words.push_back(utf8(Text(words[i], words[i] + std::wcslen(words[i]))));
  ::LocalFree(words);
  return utf8Words;
}

int refuse(const std::string& message) {
  std::fprintf(stderr, "rx58l0103-cli: %s\n", message.c_str());
  return 2;
}

// The ports as they were named: a COM port needs no list to be opened.
class NamedPorts : public PortCatalogue {
 public:
  explicit NamedPorts(const std::vector<std::string>& names) {
    for (const std::string& name : names) entries_.emplace_back(fromUtf8(name), "\\\\.\\" + name);
  }
  std::vector<PortEntry> enumerate() override { return entries_; }
  DeviceAccess accessOf(const std::string&) const override { return {}; }

 private:
  std::vector<PortEntry> entries_;
};

}  // namespace

int main() {
  // The reports are UTF-8, Chinese included.
  ::SetConsoleOutputCP(CP_UTF8);
  const win32::CliCommandLine commandLine = win32::parseCliCommandLine(commandLineWords());
  if (!commandLine.run) {
    std::fputs(commandLine.output.c_str(), commandLine.exitCode == 0 ? stdout : stderr);
    return commandLine.exitCode;
  }
  const win32::CliOptions& options = *commandLine.run;
  // --lang, else RX58_LANG, else Chinese.
  const char* const languageVariable = std::getenv("RX58_LANG");
  const bool english = options.english.value_or(languageVariable != nullptr && std::string(languageVariable) == "en");
  const batch::TextShown shown = [english](const Text& text) { return utf8(english ? texts::inEnglish(text) : text); };
  if (options.listPorts) {
    const std::vector<PortEntry> entries = win32::registeredPorts();
    std::fputs((options.json ? batch::portJson(entries) : batch::portTable(entries)).c_str(), stdout);
    return 0;
  }
  for (const std::string& port : options.ports)
    if (app::PortNumber(fromUtf8(port)) <= 0) return refuse("unknown port " + port + " (a port is named COMn)");
  batch::Request request = options.request;
  if (!options.file.empty()) {
    auto loaded = config::loadConfigurationFile(std::u8string(options.file.begin(), options.file.end()));
    if (const auto* problem = std::get_if<config::FileProblem>(&loaded)) return refuse(shown(problem->message()));
    request.file = std::get<config::ConfigurationDocument>(loaded).configuration;
  }
  const std::optional<win32::ReadTargets> targets = options.request.command == batch::Command::Read
                                                        ? win32::readTargets(options.output, options.ports.size())
                                                        : win32::ReadTargets{};
  if (!targets) return refuse("cannot write into " + options.output);

  win32::EventLoop loop;
  win32::LoopTimerFactory timers(loop);
  win32::SystemClock clock;
  NamedPorts catalogue(options.ports);
  std::vector<std::unique_ptr<win32::CommPort>> lines;
  std::vector<std::unique_ptr<batch::PortRun>> runs;
  for (const std::string& name : options.ports) {
    lines.push_back(std::make_unique<win32::CommPort>(loop));
    runs.push_back(std::make_unique<batch::PortRun>(
        name, name, request,
        batch::PortServices{timers, *lines.back(), clock, catalogue, shown,
                            [&targets, &shown](batch::PortReport& report) {
                              return win32::saveReading(report, *targets, shown);
                            }}));
  }
  std::size_t running = runs.size();
  std::vector<ScopedConnection> endings;
  for (const auto& run : runs)
    endings.emplace_back(run->ended.connect([&running, &loop] {
      if (--running == 0) loop.post([&loop] { loop.quit(); });
    }));
  const win32::ConsoleInterrupt interrupt(loop, [&runs](const std::string& how) {
    for (const auto& run : runs) run->stop("stopped by " + how);
  });

  for (const auto& run : runs) run->start();
  if (running > 0) loop.run();

  std::vector<batch::PortReport> reports;
  for (const auto& run : runs) reports.push_back(run->report());
  // A configuration read to the standard output keeps it for itself.
  const bool readToStdout = options.request.command == batch::Command::Read && targets->toStdout();
  if (readToStdout) batch::printReadings(reports, stdout);
  return batch::printOutcome(reports, request.file, readToStdout ? stderr : stdout, options.json, false);
}
