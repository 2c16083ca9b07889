/*
 * Reads the simulator's command line into its options. Two tables drive it, one for flags that
 * stand alone and one for flags that take a value, and each entry holds the function that changes
 * the options. The parser splits a flag from its value, looks it up and runs the entry in the
 * order of the arguments. Bad input is reported by throwing std::invalid_argument, with the flag
 * or argument named in the message.
 */
#include "sim/command_line.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "sim/state_file.h"

namespace rx::sim {

// Kept by hand beside the tables below: a new flag needs an entry in one of them as well as its
// line here.
const char* const Usage =
    "usage: rx58l0103-sim [flags]\n"
    "  --port N          publish as COMn (default 1)\n"
    "  --latency MS      wait before each reply (default 5)\n"
    "  --no-pacing       send replies at once instead of at 9600 baud\n"
    "  --log FILE        traffic log, one line per frame; - for stderr\n"
    "  --state-file FILE rewrite FILE with the state after every write\n"
    "  --state-in FILE   start from the state in FILE\n"
    "faults:\n"
    "  --silent          never answer\n"
    "  --answer-after N  no answer to the first N frames\n"
    "  --drop-every N    drop every Nth reply\n"
    "  --delay MS        delay replies by MS\n"
    "  --split           send replies in 3 pieces, 30 ms apart\n"
    "  --double          send each reply twice, back to back\n"
    "  --garbage N       send N junk bytes before each reply\n"
    "  --long            pad replies to 150 bytes\n"
    "  --op1             answer with op byte 1\n"
    "  --ack-writes      answer writes with an op-3 echo of their payload\n"
    "  --close-after N   drop the line after N frames\n"
    "  --stall-inside MS pause MS before the last 4 bytes of each reply\n"
    "  --stall-every N   with --stall-inside: every Nth reply only\n"
    "  --repeat-after MS send each reply again MS after its end\n"
    "  --ignore-writes CMD[,CMD...]\n"
    "                    take these writes (name or code, e.g. MsgV,4) but keep the state\n"
    "  --version         print the version and exit\n"
    "A flag's value may also follow an '=': --port=2\n";

namespace {

// Accepts decimal digits and nothing else. A sign, an empty text, a number too large for unsigned,
// or trailing characters as in "12x" all throw, the last because the conversion stops before the
// end of the text.
unsigned number(std::string_view flag, std::string_view text) {
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(std::string(flag) + " wants a number, got '" + std::string(text) + "'");
  }
  return value;
}

// The commands by the names the protocol gives them.
const std::map<std::string_view, std::uint8_t>& commandCodes() {
  static const std::map<std::string_view, std::uint8_t> table{
      {"FactoryReset", 0}, {"PWS", 1},    {"TelNum", 2},       {"Alarm", 3},
      {"AlarmMsg", 4},     {"MsgSend", 5}, {"MsgV", 6},         {"ChannelMask", 7},
      {"Relay", 8},        {"ADRead", 9},  {"WndCft", 10},      {"SoftVer", 11},
  };
  return table;
}

// Reads a comma-separated list of names and codes into a set, so naming a command twice, or once
// by name and once by code, counts once. For "MsgV,4" the first item ends at the comma and gives
// 6, the second runs to the end and gives 4.
std::set<std::uint8_t> commandList(std::string_view flag, std::string_view text) {
  std::set<std::uint8_t> commands;
  // The start may equal the length, so a trailing comma or an empty list yields an empty item,
  // which number() refuses.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view item = text.substr(start, comma - start);
    // Names are tried first and must match exactly, capitals included; anything else has to be a
    // number that fits in a byte.
    if (const auto named = commandCodes().find(item); named != commandCodes().end()) {
      commands.insert(named->second);
    } else if (const unsigned code = number(flag, item); code <= 0xFF) {
      commands.insert(static_cast<std::uint8_t>(code));
    } else {
      throw std::invalid_argument(std::string(flag) + ": no command " + std::string(item));
    }
    start = comma + 1;
  }
  return commands;
}

using Switch = std::function<void(SimOptions&)>;
using Setting = std::function<void(SimOptions&, std::string_view flag, std::string_view value)>;

// Flags that take no value. Each sets a fixed state, so repeating one changes nothing.
const std::map<std::string_view, Switch>& switches() {
  static const std::map<std::string_view, Switch> table{
      {"--no-pacing", [](SimOptions& o) { o.pacing = false; }},
      {"--silent", [](SimOptions& o) { o.faults.silent = true; }},
      {"--split", [](SimOptions& o) { o.faults.split = true; }},
      {"--double", [](SimOptions& o) { o.faults.doubled = true; }},
      {"--long", [](SimOptions& o) { o.faults.longReply = true; }},
      {"--op1", [](SimOptions& o) { o.faults.op1 = true; }},
      {"--ack-writes", [](SimOptions& o) { o.faults.ackWrites = true; }},
  };
  return table;
}

// Flags that need a value. Each entry assigns its option outright, so when a flag is repeated the
// last one holds, including the whole list of ignored writes. The state file is read while the
// arguments are being parsed.
const std::map<std::string_view, Setting>& settings() {
  using std::chrono::milliseconds;
  static const std::map<std::string_view, Setting> table{
      {"--port",
       [](SimOptions& o, auto flag, auto v) {
         o.portNumber = static_cast<int>(number(flag, v));
         if (o.portNumber < 1) throw std::invalid_argument("--port starts at 1");
       }},
      {"--latency", [](SimOptions& o, auto flag, auto v) { o.latency = milliseconds(number(flag, v)); }},
      {"--log", [](SimOptions& o, auto, auto v) { o.logPath = v; }},
      {"--state-file", [](SimOptions& o, auto, auto v) { o.stateFile = v; }},
      {"--state-in", [](SimOptions& o, auto, auto v) { o.initialState = readStateFile(v); }},
      {"--answer-after", [](SimOptions& o, auto flag, auto v) { o.faults.answerAfter = number(flag, v); }},
      {"--drop-every", [](SimOptions& o, auto flag, auto v) { o.faults.dropEvery = number(flag, v); }},
      {"--delay", [](SimOptions& o, auto flag, auto v) { o.faults.delay = milliseconds(number(flag, v)); }},
      {"--garbage", [](SimOptions& o, auto flag, auto v) { o.faults.garbage = number(flag, v); }},
      {"--close-after", [](SimOptions& o, auto flag, auto v) { o.faults.closeAfter = number(flag, v); }},
      {"--stall-inside", [](SimOptions& o, auto flag, auto v) { o.faults.stallInside = milliseconds(number(flag, v)); }},
      {"--stall-every", [](SimOptions& o, auto flag, auto v) { o.faults.stallEvery = number(flag, v); }},
      {"--repeat-after", [](SimOptions& o, auto flag, auto v) { o.faults.repeatAfter = milliseconds(number(flag, v)); }},
      {"--ignore-writes", [](SimOptions& o, auto flag, auto v) { o.faults.ignoredWrites = commandList(flag, v); }},
  };
  return table;
}

}  // namespace

// Returns either the complete options or the inquiry to answer. Starting from the defaults, it
// works from left to right and stops at the first argument it cannot accept.
std::variant<SimOptions, Inquiry> parseCommandLine(std::span<const std::string_view> args) {
  SimOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Ends parsing at once and drops the options gathered so far. A wrong flag before this one has
    // already thrown, and one after it is not looked at.
    if (arg == "--help" || arg == "-h") return Inquiry::Help;
    if (arg == "--version") return Inquiry::Version;
    // Splits at the first '=', so "--port=2" gives "--port" and "2", and later '=' signs stay in
    // the value. Without one, the whole argument is the flag.
    const std::size_t equals = arg.find('=');
    const std::string_view flag = arg.substr(0, equals);
    if (const auto s = switches().find(flag); s != switches().end()) {
      if (equals != std::string_view::npos) throw std::invalid_argument(std::string(flag) + " takes no value");
      s->second(options);
    } else if (const auto t = settings().find(flag); t != settings().end()) {
      if (equals != std::string_view::npos) {
        t->second(options, flag, arg.substr(equals + 1));
      } else {
        // The next argument is the value even when it begins with a dash, as in "--log -"; the
        // step forward keeps it from being read as a flag.
        if (i + 1 == args.size()) throw std::invalid_argument(std::string(flag) + " wants a value");
        t->second(options, flag, args[++i]);
      }
    } else {
      throw std::invalid_argument("unknown flag " + std::string(arg));
    }
  }
  return options;
}

}  // namespace rx::sim
