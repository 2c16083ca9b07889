/*
 * Turns a split command line into CliOptions, or into the sentence that refuses it; the first
 * check to fail picks the sentence. "ports" is settled early and returns on its own. Other
 * commands are looked up in a table, their options are checked against the command, and then their
 * words are used up, the file or the relay's part first, until only ports are left. The steps that
 * take words must therefore run before the ports are checked.
 */
#include "batch/cli_options.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace rx::batch {
namespace {

// One row per command that runs on a port; "ports" has no row, because it makes no request.
struct CommandShape {
  const char* name;
  Command command;
  bool takesFile;
};

constexpr CommandShape Commands[] = {
    {"read", Command::Read, false},     {"write", Command::Write, true},   {"diff", Command::Diff, true},
    {"version", Command::Version, false}, {"analog", Command::Analog, false}, {"relay", Command::Relay, false},
    {"reset", Command::Reset, false},
};

// The whole text must be the number: "5x" stops short of the end and "" does not parse, so both
// give nothing, as does a value too large for the type.
template <typename Number>
std::optional<Number> numberIn(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The watch's interval and count, into the request.
std::optional<std::string> takeWatch(const GivenWords& given, Request& request) {
  request.watch = true;
  if (given.isSet("interval")) {
    const std::optional<double> seconds = numberIn<double>(given.value("interval"));
    // Written as a negated >= so that "nan", which from_chars accepts for a double, is refused
    // too; the upper limit stops "inf" and keeps the milliseconds within an int.
    if (!seconds || !(*seconds >= 0) || *seconds > 86400)
      return "The interval is a number of seconds, not '" + given.value("interval") + "'.";
    // Adding 0.5 rounds to the nearest millisecond, where the cast alone would cut: 0.0126 s is
    // 12.6 ms and becomes 13.
    request.watchIntervalMs = static_cast<int>(*seconds * 1000 + 0.5);
  }
  if (given.isSet("count")) {
    const std::optional<int> count = numberIn<int>(given.value("count"));
    if (!count || *count < 1) return "The count is a whole number from 1, not '" + given.value("count") + "'.";
    request.watchCount = *count;
  }
  return std::nullopt;
}

// Relay's PORT N on|off, into the request; the PORT stays.
std::optional<std::string> takeRelay(std::vector<std::string>& words, Request& request) {
  // The count is checked first, since the lines below index words 1 and 2.
  if (words.size() != 3) return "'relay' takes PORT N on|off.";
  const std::optional<int> relay = numberIn<int>(words[1]);
  if (!relay || *relay < 1 || *relay > 3) return "The relay is 1, 2 or 3, not '" + words[1] + "'.";
  if (words[2] != "on" && words[2] != "off") return "The relay goes 'on' or 'off', not '" + words[2] + "'.";
  request.relay = *relay;
  request.relayOn = words[2] == "on";
  // Only the PORT is left, so the caller's checks on ports see a list of one.
  words.resize(1);
  return std::nullopt;
}

}  // namespace

std::variant<CliOptions, std::string> cliOptionsFrom(const GivenWords& given,
                                                     const std::function<bool(const std::string&)>& languageKnown) {
  std::vector<std::string> words = given.words;
  if (words.empty()) return "No command given.";
  const std::string name = words.front();
  words.erase(words.begin());
  CliOptions run;
  run.json = given.isSet("json");
  if (given.isSet("lang")) {
    run.language = given.value("lang");
    if (!languageKnown(run.language)) return "Value '" + run.language + "' not taken by --lang.";
  }
  // True when the option is allowed here or was not given at all; a false result means a refusal.
  const auto only = [&given](const char* option, bool allowed) { return allowed || !given.isSet(option); };

  if (name == "ports") {
    if (!words.empty()) return "'ports' takes no argument.";
    for (const char* option : {"output", "no-verify", "yes", "trace", "record", "watch", "reconnect"})
      if (!only(option, false)) return "'ports' takes only --json and --probe.";
    run.listPorts = true;
    run.probe = given.isSet("probe");
    return run;
  }
  const auto shape = std::find_if(std::begin(Commands), std::end(Commands),
                                  [&name](const CommandShape& c) { return name == c.name; });
  if (shape == std::end(Commands)) return "Unknown command '" + name + "'.";
  run.request.command = shape->command;

  if (!only("probe", false)) return "--probe is for 'ports' only.";
  if (!only("watch", shape->command == Command::Analog)) return "--watch is for 'analog' only.";
  // These three only shape a watch, so without --watch they are refused rather than silently
  // ignored.
  for (const char* option : {"interval", "csv", "count"})
    if (!only(option, given.isSet("watch"))) return "--" + std::string(option) + " goes with --watch.";
  if (!only("output", shape->command == Command::Read)) return "-o is for 'read' only.";
  if (!only("no-verify", shape->command == Command::Write)) return "--no-verify is for 'write' only.";
  if (!only("yes", shape->command == Command::Reset)) return "--yes is for 'reset' only.";

  if (shape->takesFile) {
    // An empty word, as an unset variable in a script gives, names no file either.
    if (words.empty() || words.front().empty()) return "'" + name + "' needs a FILE.";
    run.file = words.front();
    words.erase(words.begin());
  }
  // Must come before the port checks, or the relay number and on|off would be taken for ports.
  if (shape->command == Command::Relay)
    if (auto problem = takeRelay(words, run.request)) return *problem;
  if (words.empty()) return "'" + name + "' needs at least one PORT.";
  // Each port is compared with those before it, by its text as given: COM3 COM4 COM3 is refused at
  // the third word.
  for (auto it = words.begin(); it != words.end(); ++it)
    if (std::find(words.begin(), it, *it) != it) return "A port is named twice.";
  if (shape->command == Command::Reset && !given.isSet("yes"))
    return "'reset' wipes the module's settings: confirm with --yes.";
  if (given.isSet("watch")) {
    if (words.size() != 1) return "'analog --watch' takes one PORT.";
    if (auto problem = takeWatch(given, run.request)) return *problem;
    run.watchCsv = given.value("csv");
  }
  if (given.isSet("reconnect")) {
    const std::optional<int> seconds = numberIn<int>(given.value("reconnect"));
    if (!seconds || *seconds < 1 || *seconds > 86400)
      return "The wait is a whole number of seconds from 1, not '" + given.value("reconnect") + "'.";
    // The limit of 86400 s makes at most 86,400,000 ms, which fits an int.
    run.request.reconnectWithinMs = *seconds * 1000;
  }
  // Stays true for every command but a write given --no-verify, as the option was refused for the
  // others above.
  run.request.verify = !given.isSet("no-verify");
  run.output = given.value("output");
  run.trace = given.value("trace");
  run.record = given.value("record");
  run.ports = words;
  // A single port without -o is let through, but "read COM3 COM4" or "read COM3 --json" is refused
  // unless -o is given.
  if (shape->command == Command::Read && run.output.empty() && (run.ports.size() > 1 || run.json))
    return "'read' of several ports, or with --json, needs -o DIR.";
  return run;
}

}  // namespace rx::batch
