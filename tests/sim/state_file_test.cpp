// The key=value state file others read, and the state the program starts from.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "sim/factory_defaults.h"
#include "sim/state_file.h"
#include "tests/sim/sample_state.h"

namespace rx::sim {
namespace {

// Adds code units that UTF-8 could not carry.
ModuleState unusualState() {
  ModuleState s = test::sampleState();
  // A NUL, a lone high surrogate and a space. The file holds each unit as four hex digits, so none
  // of them can be taken for an end of text or a separator.
  s.channels[11].message = {u'\0', char16_t{0xD800}, u' '};
  return s;
}

TEST(StateFile, RoundTripsEveryField) {
  const ModuleState state = unusualState();
  EXPECT_EQ(parseState(formatState(state)), state);
}

// Pins the documented format that other programs parse.
TEST(StateFile, WritesTheDocumentedLines) {
  const std::string text = formatState(unusualState());
  // Each expected line includes its newline, so extra text after a value fails the test; the order
  // of the lines is not checked.
  for (const char* line : {"alarm_count=7\n", "alarm_interval=30\n", "di_levels=05\n",
                           "thresholds=1 2 3 4 250 251 252 255\n", "window_coefficient=26\n",
                           "password=5BC6 7801\n", "firmware=V2.1.7\n", "phone2=13812345678\n",
                           "relay_outputs=1 0 1\n", "analog_inputs=0 32 128 255\n",
                           "channel5.message=62A5 8B66\n", "channel5.relay=3\n", "channel5.numbers=03\n",
                           "channel5.enabled=1\n", "channelC.message=0000 D800 0020\n", "channelA.message=\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

TEST(StateFile, KeysLeftOutKeepFactoryValues) {
  ModuleState expected = factoryDefaults();
  expected.alarmCount = 9;
  expected.channels[9].enabled = false;
  // The comment and the blank line set nothing, and channelA is channels[9]: the codes run from 1
  // to 9, then from A to C.
  EXPECT_EQ(parseState("# comment\n\nalarm_count=9\nchannelA.enabled=0\n"), expected);
}

class StateFileRejects : public testing::TestWithParam<const char*> {};

TEST_P(StateFileRejects, NamesTheLine) {
  try {
    // The first line is valid, so the error has to come from the second one, and the message must
    // count lines from 1.
    parseState(std::string("alarm_count=3\n") + GetParam());
    FAIL() << "accepted " << GetParam();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
  }
}

// Among these, 256 does not fit in a byte, "F" is one hex digit where two are needed, "8B6" is
// three where four are needed, relay 4 is past the last one and channelD is past the twelfth
// channel. The first phone1 has ten digits instead of eleven; the second has the right length but
// ends in a letter.
INSTANTIATE_TEST_SUITE_P(Malformed, StateFileRejects,
                         testing::Values("no_such_key=1", "alarm_count", "alarm_count=256",
                                         "alarm_count=-1", "alarm_interval=5x", "di_levels=F",
                                         "thresholds=1 2 3 4 5 6 7", "relay_outputs=0 2 0",
                                         "channel1.relay=4", "channel1.enabled=yes",
                                         "channel1.message=62A5 8B6", "password=GGGG 0031",
                                         "phone1=1350000000", "phone1=1350000000a", "channelD.relay=1"));

TEST(StateFile, WriteThenReadGivesTheStateBack) {
  // The process id in the name keeps test runs that overlap in time from sharing a file.
  const std::filesystem::path path =
      std::filesystem::path(testing::TempDir()) / ("state-" + std::to_string(::getpid()));
  writeStateFile(path, unusualState());
  EXPECT_EQ(readStateFile(path), unusualState());
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp")) << "the aside file is renamed away";
  std::filesystem::remove(path);
}

TEST(StateFile, ReadingAMissingFileThrows) {
  EXPECT_THROW(readStateFile("/nonexistent/state"), std::runtime_error);
}

}  // namespace
}  // namespace rx::sim
