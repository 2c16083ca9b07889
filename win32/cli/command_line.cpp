/*
 * Turns the words of a command line into either options to run with or a text to print and an exit
 * status. The words are first sorted, against one table of options, into options with their values
 * and positional words, stopping at the first that cannot be taken. Help and version are answered
 * next, and what remains goes to batch::cliOptionsFrom, which checks its meaning. Whichever step
 * refuses, the result has the same form: the reason, the usage text and status 2.
 */
#include "win32/cli/command_line.h"


namespace rx::win32 {
namespace {

const std::string Usage =
    "Usage: rx58l0103-cli [options] COMMAND ...\n"
    "  ports [--probe]                       list every port: name, device, adapter, serial number;\n"
    "                                        --probe: whether a module answers on it\n"
    "  read    PORT... [-o FILE|DIR]         read configuration and numbers into the file format\n"
    "  write   FILE PORT... [--no-verify]    write, then read back and compare\n"
    "  diff    FILE PORT...                  show differences, write nothing\n"
    "  version PORT...                       firmware version\n"
    "  analog  PORT...                       the four analog inputs, in volts\n"
    "  analog  PORT --watch [--interval S] [--csv FILE] [--count N]\n"
    "                                        read them every S seconds until Ctrl+C\n"
    "  relay   PORT N on|off                 switch relay N (1..3)\n"
    "  reset   PORT... --yes                 restore factory settings\n"
    "PORT is a name from the port list (COM3); every port named runs at the same time. The\n"
    "module must already be in normal mode: there is no confirmation as in the window.\n"
    "Exit status: 0 when every port succeeded, 1 when any failed, 2 for wrong usage.\n"
    "\n"
    "Options:\n"
    "  -h, --help               Print this help and exit.\n"
    "  -v, --version            Print the version and exit.\n"
    "  -o, --output <FILE|DIR>  read: write to FILE, or one file a port into DIR.\n"
    "  --no-verify              write: do not read back and compare.\n"
    "  --json                   Print one JSON object a port: port, result, duration,\n"
    "                           differences, error.\n"
    "  --yes                    reset: confirm restoring factory settings.\n"
    "  --trace <FILE>           Write every frame sent and received, with times, one line\n"
    "                           each.\n"
    "  --lang <LANG>            Report in LANG: en (English) or zh (Chinese, the default).\n"
    "  --record <FILE>          Append a line per port to FILE (CSV, or JSON lines when it\n"
    "                           ends in .jsonl).\n"
    "  --probe                  ports: run the handshake on every port at once and show\n"
    "                           which answer.\n"
    "  --watch                  analog: read again and again until Ctrl+C.\n"
    "  --interval <S>           analog --watch: seconds from one reading to the next\n"
    "                           (default 1).\n"
    "  --csv <FILE>             analog --watch: append time,AI1,AI2,AI3,AI4 lines to FILE.\n"
    "  --count <N>              analog --watch: stop after N readings.\n"
    "  --reconnect <S>          After a lost line, wait up to S seconds for the same device to\n"
    "                           come back, then go on from the step that was cut.\n";

struct OptionShape {
  const char* shortName;  // "" for none
  const char* longName;
  bool takesValue;
};

// Keep this in step with Usage by hand: an option described there but absent here is refused as
// unknown. takesValue decides whether splitWords may consume the following word.
constexpr OptionShape Options[] = {
    {"h", "help", false},   {"v", "version", false}, {"o", "output", true},  {"", "no-verify", false},
    {"", "json", false},    {"", "yes", false},      {"", "trace", true},    {"", "lang", true},
    {"", "record", true},   {"", "probe", false},    {"", "watch", false},   {"", "interval", true},
    {"", "csv", true},      {"", "count", true},     {"", "reconnect", true},
};

// Leaving run empty is what tells the caller to print the text and end with the status.
CliCommandLine wrong(const std::string& why) { return {std::nullopt, why + "\n\n" + Usage, 2}; }

struct Split {
  batch::GivenWords given;
  std::string error;  // why the first word not taken was not
};

// Names must match in full, so short options cannot be bundled or joined to a value: "-ofile"
// looks up "ofile" and finds nothing. The empty short names match no word, since splitWords passes
// at least one character after a single dash.
const OptionShape* optionNamed(const std::string& name, bool longForm) {
  for (const OptionShape& option : Options)
    if (name == (longForm ? option.longName : option.shortName)) return &option;
  return nullptr;
}

// "--name value", "--name=value", "-o value"; "--" ends the options.
Split splitWords(const std::vector<std::string>& words) {
  Split split;
  std::vector<std::string>& positional = split.given.words;
  // Starts at 1 to pass over the program's name.
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") {
      positional.insert(positional.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
      break;
    }
    // A lone "-" and an empty word are positional. The length test comes first so that word[0]
    // here and word[1] below exist.
    if (word.size() < 2 || word[0] != '-') {
      positional.push_back(word);
      continue;
    }
    const bool longForm = word[1] == '-';
    const std::string named = word.substr(longForm ? 2 : 1);
    // For "--interval=5", named is "interval=5" and equals is 8, giving the name "interval" and
    // the value "5". With npos the whole of named is the name.
    const std::size_t equals = longForm ? named.find('=') : std::string::npos;
    const std::string name = named.substr(0, equals);
    const OptionShape* option = optionNamed(name, longForm);
    if (option == nullptr) {
      split.error = "Unknown option '" + name + "'.";
      break;
    }
    // Stored under the long name, so "-o" and "--output" share one entry and the later value wins.
    std::string& value = split.given.options[option->longName];
    if (!option->takesValue) {
      value.clear();
    } else if (equals != std::string::npos) {
      value = named.substr(equals + 1);
    } else if (++i < words.size()) {
      // The condition has already advanced i, so the loop will not see this word again. It is
      // taken as it stands, even with a leading dash.
      value = words[i];
    } else {
      split.error = "Missing value after '" + word + "'.";
      break;
    }
  }
  return split;
}

}  // namespace

CliCommandLine parseCliCommandLine(const std::vector<std::string>& words) {
  const Split split = splitWords(words);
  // Comes before help: an unknown option next to --help still ends with status 2.
  if (!split.error.empty()) return wrong(split.error);
  // Answered before the remaining words are checked, so help needs no valid command or port.
  if (split.given.isSet("help")) return {std::nullopt, Usage, 0};
  if (split.given.isSet("version")) return {std::nullopt, "rx58l0103-cli " RX_VERSION "\n", 0};
  auto options = batch::cliOptionsFrom(split.given, [](const std::string& lang) { return lang == "en" || lang == "zh"; });
  if (const auto* why = std::get_if<std::string>(&options)) return wrong(*why);
  return {std::get<batch::CliOptions>(std::move(options)), {}, 0};
}

}  // namespace rx::win32
