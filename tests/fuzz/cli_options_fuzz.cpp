// Any argument vector (the input's words, split at NUL bytes, after the program's name)
// through both programs' command-line checks, the Linux one on QCommandLineParser and the
// Windows one on its own split: each vector is either taken, as a request a port can run,
// or refused with the usage and exit status 2. Both only look at the words: no port is
// opened before their answer.
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "qt/cli/cli_command_line.h"
#include "win32/cli/command_line.h"

namespace {

using rx::batch::CliOptions;
using rx::batch::Command;

std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"rx58l0103-cli"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != 0) {
      word.push_back(static_cast<char>(data[i]));
      continue;
    }
    words.push_back(word);
    word.clear();
  }
  if (size > 0) words.push_back(word);
  return words;
}

// What a taken command line asks for is whole: a port to run on, the file a write or a
// diff needs, the relay's number, a watch on one port.
void checkTaken(const CliOptions& run) {
  const rx::batch::Request& request = run.request;
  if (run.listPorts) {
    if (!run.ports.empty() || !run.file.empty() || request.watch) std::abort();
    return;
  }
  if (run.probe || run.ports.empty()) std::abort();
  for (auto it = run.ports.begin(); it != run.ports.end(); ++it)
    if (std::find(run.ports.begin(), it, *it) != it) std::abort();
  const bool takesFile = request.command == Command::Write || request.command == Command::Diff;
  if (takesFile == run.file.empty()) std::abort();
  if (request.command == Command::Relay && (run.ports.size() != 1 || request.relay < 1 || request.relay > 3))
    std::abort();
  if (request.watch && (request.command != Command::Analog || run.ports.size() != 1 || request.watchIntervalMs < 0 ||
                        request.watchCount < 0))
    std::abort();
  if (request.reconnectWithinMs < 0 || request.reconnectWithinMs > 86400 * 1000) std::abort();
  if (request.command == Command::Read && run.output.empty() && (run.ports.size() > 1 || run.json)) std::abort();
}

// Taken with nothing to print; else something printed: help or the version with 0, or a
// refusal with the usage and 2.
template <class Parsed>
void checkAnswer(const Parsed& parsed, bool hasOutput, bool showsUsage) {
  if (parsed.run) {
    if (parsed.exitCode != 0 || hasOutput) std::abort();
    checkTaken(*parsed.run);
    return;
  }
  if (!hasOutput || (parsed.exitCode == 2 ? !showsUsage : parsed.exitCode != 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = argumentsOf(data, size);

  const rx::win32::CliCommandLine onWindows = rx::win32::parseCliCommandLine(words);
  checkAnswer(onWindows, !onWindows.output.empty(), onWindows.output.find("Usage: rx58l0103-cli") != std::string::npos);

  QStringList arguments;
  for (const std::string& word : words) arguments << QString::fromLocal8Bit(word);
  const rx::qt::CliCommandLine onLinux = rx::qt::parseCliCommandLine(arguments);
  checkAnswer(onLinux, !onLinux.output.isEmpty(), onLinux.output.contains(QStringLiteral("Usage: rx58l0103-cli")));
  return 0;
}
