// The program's flags map onto the simulator options.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "sim/command_line.h"

namespace rx::sim {
namespace {

using namespace std::chrono_literals;

// Feeds argument lists to parseCommandLine and compares the whole outcome, which is either the
// options for a run or an inquiry such as help; bad usage comes out as an exception. The flag
// cases apply their change to default options and demand equality, so a flag that also disturbs
// another option fails. The rejected cases must name the flag in their message. The last test
// writes a state file, loads it, and then asks for it again once it is gone.
std::variant<SimOptions, Inquiry> parse(std::vector<std::string_view> args) { return parseCommandLine(args); }

struct FlagCase {
  // Becomes the suffix of the test's name, so it has to be unique in the list and made of letters,
  // digits or underscores.
  const char* name;
  // The arguments alone, without the program's name. These are views, so the text behind them must
  // outlive the case; string literals do.
  std::vector<std::string_view> args;
  std::function<void(SimOptions&)> change;  // what the flags change from the defaults
};

class CommandLineFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(CommandLineFlags, SetTheirOption) {
  SimOptions expected;
  GetParam().change(expected);
  // Comparing the variants also checks which alternative is held: an inquiry never equals options.
  EXPECT_EQ(parse(GetParam().args), (std::variant<SimOptions, Inquiry>(expected)));
}

// Two cases need a closer look. "--log=a=b" splits at the first "=" only, which leaves the path
// "a=b". "MsgV,4,WndCft" mixes command names with plain numbers and yields 6, 4 and 10.
INSTANTIATE_TEST_SUITE_P(
    Each, CommandLineFlags,
    testing::Values(
        FlagCase{"None", {}, [](SimOptions&) {}},
        FlagCase{"Port", {"--port", "7"}, [](SimOptions& o) { o.portNumber = 7; }},
        FlagCase{"PortAfterEquals", {"--port=2"}, [](SimOptions& o) { o.portNumber = 2; }},
        FlagCase{"LogAfterEquals", {"--log=a=b"}, [](SimOptions& o) { o.logPath = "a=b"; }},
        FlagCase{"Latency", {"--latency", "40"}, [](SimOptions& o) { o.latency = 40ms; }},
        FlagCase{"NoPacing", {"--no-pacing"}, [](SimOptions& o) { o.pacing = false; }},
        FlagCase{"Log", {"--log", "-"}, [](SimOptions& o) { o.logPath = "-"; }},
        FlagCase{"StateFile", {"--state-file", "/tmp/s"}, [](SimOptions& o) { o.stateFile = "/tmp/s"; }},
        FlagCase{"Silent", {"--silent"}, [](SimOptions& o) { o.faults.silent = true; }},
        FlagCase{"AnswerAfter", {"--answer-after", "3"}, [](SimOptions& o) { o.faults.answerAfter = 3; }},
        FlagCase{"DropEvery", {"--drop-every", "2"}, [](SimOptions& o) { o.faults.dropEvery = 2; }},
        FlagCase{"Delay", {"--delay", "250"}, [](SimOptions& o) { o.faults.delay = 250ms; }},
        FlagCase{"Split", {"--split"}, [](SimOptions& o) { o.faults.split = true; }},
        FlagCase{"Double", {"--double"}, [](SimOptions& o) { o.faults.doubled = true; }},
        FlagCase{"Garbage", {"--garbage", "5"}, [](SimOptions& o) { o.faults.garbage = 5; }},
        FlagCase{"Long", {"--long"}, [](SimOptions& o) { o.faults.longReply = true; }},
        FlagCase{"Op1", {"--op1"}, [](SimOptions& o) { o.faults.op1 = true; }},
        FlagCase{"AckWrites", {"--ack-writes"}, [](SimOptions& o) { o.faults.ackWrites = true; }},
        FlagCase{"CloseAfter", {"--close-after", "4"}, [](SimOptions& o) { o.faults.closeAfter = 4; }},
        FlagCase{"StallInside", {"--stall-inside", "300", "--stall-every", "5"},
                 [](SimOptions& o) {
                   // The two flags are independent, each filling its own field.
                   o.faults.stallInside = 300ms;
                   o.faults.stallEvery = 5;
                 }},
        FlagCase{"RepeatAfter", {"--repeat-after", "400"}, [](SimOptions& o) { o.faults.repeatAfter = 400ms; }},
        FlagCase{"IgnoreWrites", {"--ignore-writes", "MsgV,4,WndCft"},
                 [](SimOptions& o) { o.faults.ignoredWrites = {6, 4, 10}; }},
        FlagCase{"Together",
                 {"--garbage", "2", "--double", "--op1", "--port", "3"},
                 [](SimOptions& o) {
                   // Flags with and without a value are mixed, so a bare flag must not swallow the
                   // argument after it.
                   o.faults.garbage = 2;
                   o.faults.doubled = true;
                   o.faults.op1 = true;
                   o.portNumber = 3;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpAndVersionAreAskedInsteadOfARun) {
  // An inquiry wins over run options given before it: "--latency 3 --help" is Help, and the
  // latency is dropped.
  const struct {
    std::vector<std::string_view> args;
    Inquiry asked;
  } cases[] = {{{"--latency", "3", "--help"}, Inquiry::Help},
               {{"-h"}, Inquiry::Help},
               {{"--port=2", "--version"}, Inquiry::Version}};
  for (const auto& c : cases) EXPECT_EQ(parse(c.args), (std::variant<SimOptions, Inquiry>(c.asked))) << c.args[0];
}

class CommandLineRejects : public testing::TestWithParam<std::vector<std::string_view>> {};

TEST_P(CommandLineRejects, BadUsageNamingTheFlag) {
  // Caught by hand and not with EXPECT_THROW because the message is examined too. An exception of
  // another type is not caught here and fails the test.
  try {
    parse(GetParam());
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& e) {
    const std::string_view arg = GetParam()[0];
    // The message need only contain the flag without its value: for "--port=x" the search is for
    // "--port". Without an "=", find() returns npos and substr() keeps the whole argument.
    EXPECT_NE(std::string_view(e.what()).find(arg.substr(0, arg.find('='))), std::string_view::npos) << e.what();
  }
}

// The list covers a missing or empty value, zero and negative numbers, trailing characters as in
// "3x", a command name in the wrong case, 256 as one more than a byte holds, an empty entry after
// a comma, and a value given to a flag that takes none.
INSTANTIATE_TEST_SUITE_P(Usage, CommandLineRejects,
                         testing::Values(std::vector<std::string_view>{"--bogus"},
                                         std::vector<std::string_view>{"--port"},
                                         std::vector<std::string_view>{"--port", "0"},
                                         std::vector<std::string_view>{"--delay", "-5"},
                                         std::vector<std::string_view>{"--garbage", "3x"},
                                         std::vector<std::string_view>{"--latency", ""},
                                         std::vector<std::string_view>{"--ignore-writes", "Msgv"},
                                         std::vector<std::string_view>{"--ignore-writes", "256"},
                                         std::vector<std::string_view>{"--ignore-writes", "MsgV,"},
                                         std::vector<std::string_view>{"--port="},
                                         std::vector<std::string_view>{"--port=x"},
                                         std::vector<std::string_view>{"--split=1"},
                                         std::vector<std::string_view>{"--bogus=3"}));

TEST(CommandLine, StateInLoadsTheFile) {
  // The process id keeps test runs side by side from sharing the file.
  const std::string path = testing::TempDir() + "/state-in-" + std::to_string(::getpid());
  {
    // The stream is a temporary that ends with this statement, so the text is flushed and the file
    // closed before parse() reads it.
    std::ofstream(path) << "alarm_count=11\n";
  }
  const auto options = parse({"--state-in", path});
  // Must hold before std::get below, which throws on the other alternative.
  ASSERT_TRUE(std::holds_alternative<SimOptions>(options));
  EXPECT_EQ(std::get<SimOptions>(options).initialState.alarmCount, 11);
  std::filesystem::remove(path);
  // The same arguments fail once the file is gone, and as a runtime_error: the usage is right, so
  // this is not the invalid_argument of the rejected cases.
  EXPECT_THROW(parse({"--state-in", path}), std::runtime_error);
}

}  // namespace
}  // namespace rx::sim
