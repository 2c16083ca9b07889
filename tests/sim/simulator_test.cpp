// The simulator as a whole: the published port, the state seen from outside,
// and a line that outlives the tool's connections.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <thread>

#include "sim/port_publication.h"
#include "tests/sim/frames.h"
#include "tests/sim/pty_fixture.h"

namespace rx::sim::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using SimulatorTest = PtyFixture;

TEST_F(SimulatorTest, PublishesTheSlaveAsComNAndRemovesItOnStop) {
  SimOptions options = fastOptions();
  options.portNumber = 4;
  start(options);
  EXPECT_EQ(sim->portName(), "COM4");
  EXPECT_EQ(sim->portLink(), portDir / "COM4");
  EXPECT_EQ(fs::read_symlink(portDir / "COM4"), sim->slavePath());
  sim->stop();
  EXPECT_FALSE(fs::exists(fs::symlink_status(portDir / "COM4")));
}

TEST_F(SimulatorTest, CreatesAMissingPortDirectory) {
  // Neither a nor b exists yet, so start() has to create the whole path, not just its last
  // directory.
  const fs::path nested = portDir / "a" / "b";
  ::setenv("RX58_PORT_DIR", nested.c_str(), 1);
  start(fastOptions());
  EXPECT_TRUE(fs::is_symlink(nested / "COM1"));
}

TEST_F(SimulatorTest, ReplacesALinkLeftBehindByADeadSimulator) {
  // Unlike the link in the next test, this one points at nothing, so start() may replace it.
  fs::create_symlink("/dev/pts/no-such-device", portDir / "COM1");
  start(fastOptions());
  EXPECT_EQ(fs::read_symlink(portDir / "COM1"), sim->slavePath());
}

TEST_F(SimulatorTest, RefusesAPortNameThatIsInUse) {
  start(fastOptions());
  Simulator second(fastOptions());
  // Constructing a second simulator is allowed; the name is claimed, and refused, in start().
  EXPECT_THROW(second.start(), std::runtime_error);
  EXPECT_EQ(fs::read_symlink(portDir / "COM1"), sim->slavePath()) << "the first one keeps its port";
}

TEST_F(SimulatorTest, LineSurvivesTheToolReconnecting) {
  start(fastOptions());
  connect();
  // connect() opens the new connection before it drops the old one, so this reset is what leaves
  // the port without a tool for a moment.
  tool.reset();
  ToolSide& again = connect();
  again.send(frame({0x0B, 0x03}));
  EXPECT_EQ(bytesOf(again.receive()), frame({0x0B, 0x03, 'V', '1', '.', '0', '.', '3'}));
}

TEST_F(SimulatorTest, SetStateIsWhatTheModuleAnswers) {
  start(fastOptions());
  // setState takes a whole state, so the test edits a copy of the current one to leave the other
  // fields as they are.
  ModuleState state = sim->state();
  state.analogInputs = {1, 2, 3, 4};
  sim->setState(state);
  ToolSide& line = connect();
  line.send(frame({0x09, 0x01}));
  EXPECT_EQ(bytesOf(line.receive()), frame({0x09, 0x03, 1, 2, 3, 4}));
}

TEST_F(SimulatorTest, WritesOverTheLineShowInTheState) {
  start(fastOptions());
  ToolSide& line = connect();
  line.send(frame(0x02, 0x01, "413812345678"));
  // A write is not answered, so there is no reply to wait for. The state is polled instead, for
  // longer than the frame gap that must pass before the request is handled.
  const auto until = Clock::now() + 1s;
  while (sim->state().phoneNumbers[3] != "13812345678" && Clock::now() < until) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(sim->state().phoneNumbers[3], "13812345678");
}

// Environment in, port map directory out; unset variables are left out.
struct DirectoryCase {
  const char* name;
  const char* portDir;
  const char* configHome;
  const char* home;
  const char* expected;
};

// These cases change the environment of the whole test process, so SetUp saves the variables it
// touches and TearDown puts them back.
class PortMapDirectory : public testing::TestWithParam<DirectoryCase> {
 protected:
  void SetUp() override {
    for (const char* name : Names) {
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    }
    set("RX58_PORT_DIR", GetParam().portDir);
    set("XDG_CONFIG_HOME", GetParam().configHome);
    set("HOME", GetParam().home);
  }
  void TearDown() override {
    // Variables that were unset at the start have no entry in saved_, so all three are cleared
    // first and only the saved ones are set again.
    for (const char* name : Names) ::unsetenv(name);
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  // Null unsets the variable while an empty string sets it to nothing, so the cases can try both.
  static void set(const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  static constexpr const char* Names[] = {"RX58_PORT_DIR", "XDG_CONFIG_HOME", "HOME"};
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(PortMapDirectory, FollowsTheEnvironment) { EXPECT_EQ(portMapDirectory(), fs::path(GetParam().expected)); }

// RX58_PORT_DIR is used as it is, XDG_CONFIG_HOME gets rx58l0103/ports appended and HOME gets
// .config/rx58l0103/ports. Each one counts only when those before it are unset or empty.
INSTANTIATE_TEST_SUITE_P(
    Environment, PortMapDirectory,
    testing::Values(DirectoryCase{"PortDirWins", "/p", "/x", "/h", "/p"},
                    DirectoryCase{"ConfigHome", nullptr, "/x", "/h", "/x/rx58l0103/ports"},
                    DirectoryCase{"EmptyPortDirIsUnset", "", "/x", "/h", "/x/rx58l0103/ports"},
                    DirectoryCase{"Home", nullptr, nullptr, "/h", "/h/.config/rx58l0103/ports"},
                    DirectoryCase{"EmptyConfigHomeIsUnset", nullptr, "", "/h", "/h/.config/rx58l0103/ports"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx::sim::test
