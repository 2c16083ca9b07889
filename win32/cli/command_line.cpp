#include "win32/cli/command_line.h"

#include <algorithm>

namespace rx::win32 {
namespace {

const std::string Usage =
    "Usage: rx58l0103-cli [options] COMMAND ...\n"
    "  ports                                 list every port: name, device, adapter, serial number\n"
    "  read    PORT... [-o FILE|DIR]         read configuration and numbers into the file format\n"
    "  write   FILE PORT... [--no-verify]    write, then read back and compare\n"
    "  diff    FILE PORT...                  show differences, write nothing\n"
    "  version PORT...                       firmware version\n"
    "PORT is a name from the port list (COM3); every port named runs at the same time.\n"
    "Exit status: 0 when every port succeeded, 1 when any failed, 2 for wrong usage.\n"
    "\n"
    "Options:\n"
    "  -h, --help             Print this help and exit.\n"
    "  -v, --version          Print the version and exit.\n"
    "  -o, --output <FILE|DIR>  read: write to FILE, or one file a port into DIR.\n"
    "  --no-verify            write: do not read back and compare.\n"
    "  --json                 Print one JSON object a port: port, result, duration, differences, error.\n"
    "  --lang <LANG>          Report in LANG: en (English) or zh (Chinese, the default).\n";

struct CommandShape {
  const char* name;
  batch::Command command;
  bool takesFile;
};

constexpr CommandShape Commands[] = {
    {"read", batch::Command::Read, false},
    {"write", batch::Command::Write, true},
    {"diff", batch::Command::Diff, true},
    {"version", batch::Command::Version, false},
};

CliCommandLine wrong(const std::string& why) { return {std::nullopt, why + "\n\n" + Usage, 2}; }

}  // namespace

CliCommandLine parseCliCommandLine(const std::vector<std::string>& words) {
  CliOptions run;
  std::vector<std::string> positional;
  bool outputSet = false;
  bool noVerifySet = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "-h" || word == "--help") return {std::nullopt, Usage, 0};
    if (word == "-v" || word == "--version") return {std::nullopt, "rx58l0103-cli " RX_VERSION "\n", 0};
    if (word == "--json") {
      run.json = true;
    } else if (word == "--no-verify") {
      run.request.verify = false;
      noVerifySet = true;
    } else if (word == "--lang") {
      if (++i == words.size()) return wrong("Missing value after '--lang'.");
      if (words[i] != "en" && words[i] != "zh") return wrong("Value '" + words[i] + "' not taken by --lang.");
      run.english = words[i] == "en";
    } else if (word == "-o" || word == "--output") {
      if (++i == words.size()) return wrong("Missing value after '" + word + "'.");
      run.output = words[i];
      outputSet = true;
    } else if (word.size() > 1 && word[0] == '-') {
      return wrong("Unknown option '" + word.substr(word.find_first_not_of('-')) + "'.");
    } else {
      positional.push_back(word);
    }
  }
  if (positional.empty()) return wrong("No command given.");
  const std::string command = positional.front();
  if (command == "ports") {
    if (positional.size() > 1) return wrong("'ports' takes no argument.");
    if (outputSet || noVerifySet) return wrong("'ports' takes only --json.");
    run.listPorts = true;
    return {run, {}, 0};
  }
  const auto shape = std::find_if(std::begin(Commands), std::end(Commands),
                                  [&command](const CommandShape& c) { return command == c.name; });
  if (shape == std::end(Commands)) return wrong("Unknown command '" + command + "'.");
  run.request.command = shape->command;
  if (outputSet && run.request.command != batch::Command::Read) return wrong("-o is for 'read' only.");
  if (noVerifySet && run.request.command != batch::Command::Write) return wrong("--no-verify is for 'write' only.");
  auto rest = positional.begin() + 1;
  if (shape->takesFile) {
    if (rest == positional.end()) return wrong("'" + command + "' needs a FILE.");
    run.file = *rest++;
  }
  run.ports.assign(rest, positional.end());
  if (run.ports.empty()) return wrong("'" + command + "' needs at least one PORT.");
  for (auto it = run.ports.begin(); it != run.ports.end(); ++it)
    if (std::find(run.ports.begin(), it, *it) != it) return wrong("A port is named twice.");
  if (run.request.command == batch::Command::Read && run.output.empty() && (run.ports.size() > 1 || run.json))
    return wrong("'read' of several ports, or with --json, needs -o DIR.");
  return {run, {}, 0};
}

}  // namespace rx::win32
