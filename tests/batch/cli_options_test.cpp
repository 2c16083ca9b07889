// The command-line tool's words, checked alike on every system: what each command takes
// comes to a request, and every other line is refused in the Linux program's words.
#include "batch/cli_options.h"

#include <gtest/gtest.h>

namespace rx::test {
namespace {

// "--name" and "--name=value" given; every other word as it stands.
batch::GivenWords given(const std::vector<std::string>& words) {
  batch::GivenWords split;
  for (const std::string& word : words) {
    if (!word.starts_with("--")) {
      split.words.push_back(word);
      continue;
    }
    const std::size_t equals = word.find('=');
    // Only the first equals sign splits, so a value may hold more of them: "--csv=in.csv" has it
    // at 5 and gives the three letters "csv" as the name. Without one, the length wraps to a huge
    // number and substr stops at the end of the word, so "--json" gives "json" with an empty
    // value. An option given twice keeps its last value.
    split.options[word.substr(2, equals - 2)] = equals == std::string::npos ? "" : word.substr(equals + 1);
  }
  return split;
}

std::variant<batch::CliOptions, std::string> parsed(const std::vector<std::string>& words) {
  // Comes back with either the options or the text of the refusal. Which languages exist is asked
  // of the caller's function, so this test settles on en and zh itself.
  return batch::cliOptionsFrom(given(words), [](const std::string& code) { return code == "en" || code == "zh"; });
}

TEST(CliOptions, EachCommandComesToItsRequest) {
  const auto options = [](const std::vector<std::string>& words) {
    auto run = parsed(words);
    // A refusal is recorded as a failure and empty options are returned, so the remaining checks
    // still run. An ASSERT cannot be used here, because it returns no value.
    if (const auto* why = std::get_if<std::string>(&run)) ADD_FAILURE() << *why;
    return std::get_if<batch::CliOptions>(&run) ? std::get<batch::CliOptions>(run) : batch::CliOptions{};
  };
  const batch::CliOptions relay = options({"relay", "COM3", "2", "off"});
  EXPECT_EQ(relay.request.command, batch::Command::Relay);
  EXPECT_EQ(relay.request.relay, 2);
  EXPECT_FALSE(relay.request.relayOn);
  EXPECT_EQ(relay.ports, std::vector<std::string>{"COM3"});

  // The interval is given in seconds, fractions allowed, and kept in milliseconds: 0.25 becomes
  // 250.
  const batch::CliOptions watch = options({"analog", "COM3", "--watch", "--interval=0.25", "--count=7", "--csv=in.csv"});
  EXPECT_TRUE(watch.request.watch);
  EXPECT_EQ(watch.request.watchIntervalMs, 250);
  EXPECT_EQ(watch.request.watchCount, 7);
  EXPECT_EQ(watch.watchCsv, "in.csv");
  EXPECT_EQ(options({"analog", "COM3", "--watch"}).request.watchIntervalMs, 1000) << "a second by default";

  // The first word after 'write' is the file and the rest are ports. Options may follow them in
  // any number without being taken for ports.
  const batch::CliOptions write = options({"write", "line.json", "COM3", "COM4", "--no-verify", "--record=r.jsonl",
                                           "--trace=t.txt", "--json", "--lang=en"});
  EXPECT_EQ(write.file, "line.json");
  EXPECT_EQ(write.ports, (std::vector<std::string>{"COM3", "COM4"}));
  EXPECT_FALSE(write.request.verify);
  EXPECT_EQ(write.record, "r.jsonl");
  EXPECT_EQ(write.trace, "t.txt");
  EXPECT_TRUE(write.json);
  EXPECT_EQ(write.language, "en");
  EXPECT_EQ(write.request.reconnectWithinMs, 0) << "a lost line fails the port unless asked";
  // Whole seconds on the command line, milliseconds in the request: 60 becomes 60000.
  EXPECT_EQ(options({"write", "line.json", "COM3", "--reconnect=60"}).request.reconnectWithinMs, 60000);

  EXPECT_TRUE(options({"reset", "COM3", "--yes"}).request.command == batch::Command::Reset);
  // 'ports' is the one command here that names no port, and it shows up as a flag of the options,
  // not as a command in the request.
  const batch::CliOptions probe = options({"ports", "--probe", "--json"});
  EXPECT_TRUE(probe.listPorts && probe.probe && probe.json);
  // Reading several ports is accepted only because an output directory is given; the refusals
  // below include the same line without it.
  EXPECT_EQ(options({"read", "COM3", "COM4", "--output=dir"}).output, "dir");
}

// Each line is wrong in one way and must get exactly the text beside it. An empty file name counts
// as none, and a relay number with a letter after it is refused, not cut short. "nan" is refused
// although common number parsers accept it. A count of 0 is refused too, although in a request it
// means a watch without end.
TEST(CliOptions, RefusesWhatACommandDoesNotTake) {
  const struct {
    std::vector<std::string> words;
    std::string why;
  } cases[] = {
      {{}, "No command given."},
      {{"frob", "COM3"}, "Unknown command 'frob'."},
      {{"version", "COM3", "--lang=fr"}, "Value 'fr' not taken by --lang."},
      {{"ports", "COM3"}, "'ports' takes no argument."},
      {{"ports", "--record=r.csv"}, "'ports' takes only --json and --probe."},
      {{"version", "COM3", "--probe"}, "--probe is for 'ports' only."},
      {{"read", "COM3", "--watch"}, "--watch is for 'analog' only."},
      {{"analog", "COM3", "--count=2"}, "--count goes with --watch."},
      {{"version", "COM3", "--output=x"}, "-o is for 'read' only."},
      {{"read", "COM3", "--no-verify"}, "--no-verify is for 'write' only."},
      {{"version", "COM3", "--yes"}, "--yes is for 'reset' only."},
      {{"diff"}, "'diff' needs a FILE."},
      {{"write", "", "COM3"}, "'write' needs a FILE."},
      {{"version"}, "'version' needs at least one PORT."},
      {{"relay", "COM3", "2"}, "'relay' takes PORT N on|off."},
      {{"relay", "COM3", "4", "on"}, "The relay is 1, 2 or 3, not '4'."},
      {{"relay", "COM3", "2x", "on"}, "The relay is 1, 2 or 3, not '2x'."},
      {{"relay", "COM3", "1", "up"}, "The relay goes 'on' or 'off', not 'up'."},
      {{"version", "COM3", "COM3"}, "A port is named twice."},
      {{"reset", "COM3"}, "'reset' wipes the module's settings: confirm with --yes."},
      {{"analog", "COM3", "COM4", "--watch"}, "'analog --watch' takes one PORT."},
      {{"analog", "COM3", "--watch", "--interval=soon"}, "The interval is a number of seconds, not 'soon'."},
      {{"analog", "COM3", "--watch", "--interval=-1"}, "The interval is a number of seconds, not '-1'."},
      {{"analog", "COM3", "--watch", "--interval=nan"}, "The interval is a number of seconds, not 'nan'."},
      {{"analog", "COM3", "--watch", "--count=0"}, "The count is a whole number from 1, not '0'."},
      {{"ports", "--reconnect=5"}, "'ports' takes only --json and --probe."},
      {{"read", "COM3", "--reconnect=0"}, "The wait is a whole number of seconds from 1, not '0'."},
      {{"read", "COM3", "--reconnect=1.5"}, "The wait is a whole number of seconds from 1, not '1.5'."},
      {{"read", "COM3", "COM4"}, "'read' of several ports, or with --json, needs -o DIR."},
      {{"read", "COM3", "--json"}, "'read' of several ports, or with --json, needs -o DIR."},
  };
  for (const auto& c : cases) {
    const auto run = parsed(c.words);
    const auto* why = std::get_if<std::string>(&run);
    // Has to stop the test here, since the next line reads through the pointer. A line that was
    // wrongly accepted is named by the refusal it should have had.
    ASSERT_NE(why, nullptr) << c.why;
    EXPECT_EQ(*why, c.why);
  }
}

}  // namespace
}  // namespace rx::test
