// The program as other tests run it: a child process that prints its port,
// keeps a state file and a traffic log, and cleans up on SIGTERM.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "tests/sim/frames.h"
#include "tests/sim/pty_fixture.h"

// Handed to posix_spawn so that the child inherits RX58_PORT_DIR as the fixture set it.
extern char** environ;

namespace rx::sim::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Owns one running program and the read end of its output pipe. The destructor kills a child that
// has not exited, so a test that returns early does not leave it running.
class Child {
 public:
  // With `withErrors`, the child's standard error comes through readLine too.
  explicit Child(std::vector<std::string> args, bool withErrors = false) {
    args.insert(args.begin(), RX_SIM_PROGRAM);
    // These pointers reach into the strings in args, so args must not change between here and the
    // spawn. posix_spawn finds the end of the list by the null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (withErrors) posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent has closed its copy of the write end, so reading here reports end of file once
    // the child has exited, and readLine need not wait out its limit.
    stdout_ = out[0];
    if (failed != 0) throw std::runtime_error("cannot start " RX_SIM_PROGRAM);
  }

  ~Child() {
    if (pid_ > 0 && !exitStatus(0ms)) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(stdout_);
  }

  // Reads one byte at a time so that the following line stays in the pipe for the next call. The
  // limit applies to each byte. On a timeout or end of file the result is what came so far, so an
  // empty string means a blank line or no output.
  std::string readLine(std::chrono::milliseconds limit) {
    std::string line;
    char c;
    pollfd pfd{stdout_, POLLIN, 0};
    while (::poll(&pfd, 1, static_cast<int>(limit.count())) > 0 && ::read(stdout_, &c, 1) == 1 && c != '\n') {
      line += c;
    }
    return line;
  }

  void signal(int number) { ::kill(pid_, number); }

  // The exit code once the child has exited within `limit`.
  std::optional<int> exitStatus(std::chrono::milliseconds limit) {
    // waitpid can reap a process only once, so the first result is kept for later calls and for
    // the destructor.
    if (exited_) return exited_;
    const auto until = Clock::now() + limit;
    do {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        // Death by signal becomes 128 plus its number, as in shells: SIGTERM, 15, gives 143 and
        // cannot pass for an exit with 0.
        exited_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exited_;
      }
      std::this_thread::sleep_for(5ms);
    } while (Clock::now() < until);
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
  int stdout_ = -1;
  std::optional<int> exited_;
};

// A missing file reads as empty text, so callers may poll before the program has created it.
std::string contentsOf(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool eventuallyContains(const fs::path& path, const std::string& text) {
  const auto until = Clock::now() + 1s;
  while (contentsOf(path).find(text) == std::string::npos) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

using Program = PtyFixture;

TEST_F(Program, ServesAPortUntilSigterm) {
  const fs::path stateFile = portDir / "state";
  const fs::path log = portDir / "traffic.log";
  Child child({"--port", "3", "--no-pacing", "--latency", "0", "--state-file", stateFile, "--log", log});
  const std::string banner = child.readLine(2s);
  std::smatch device;
  ASSERT_TRUE(std::regex_match(banner, device, std::regex("COM3 -> (/dev/pts/[0-9]+)"))) << banner;
  EXPECT_EQ(fs::read_symlink(portDir / "COM3"), device[1].str());
  EXPECT_TRUE(eventuallyContains(stateFile, "alarm_count=3\n")) << "written at start";

  {
    ToolSide line(portDir / "COM3");
    line.send(frame(0x03, 0x01, "C1E"));
    // Writes get no reply, so the state file shows when this one has been handled. Sending the
    // read sooner, within the frame gap, would join both into one frame, of which only the first
    // request counts.
    EXPECT_TRUE(eventuallyContains(stateFile, "alarm_count=12\nalarm_interval=30\n"));
    line.send(frame({0x03, 0x03}));
    EXPECT_EQ(bytesOf(line.receive()), frame({0x03, 0x03, 12, 30}));
  }

  child.signal(SIGTERM);
  EXPECT_EQ(child.exitStatus(2s), 0);
  // symlink_status looks at the link itself; plain exists would follow it and also report false
  // for a link left dangling.
  EXPECT_FALSE(fs::exists(fs::symlink_status(portDir / "COM3")));
  const std::regex logLine(R"([0-9]+\.[0-9] (rx|tx)( [0-9A-F]{2})+)");
  std::istringstream lines(contentsOf(log));
  std::vector<std::string> directions;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(std::regex_match(line, logLine)) << line;
    directions.push_back(line.substr(line.find(' ') + 1, 2));
  }
  // The write, the read and the read's reply: the unanswered write adds no tx line.
  EXPECT_EQ(directions, (std::vector<std::string>{"rx", "rx", "tx"}));
}

TEST_F(Program, StartsFromAStateFile) {
  const fs::path stateIn = portDir / "in";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // child starts.
  std::ofstream(stateIn) << "firmware=V9.8.7\n";
  Child child({"--no-pacing", "--state-in", stateIn});
  // The banner is awaited because the link must exist before ToolSide opens it.
  ASSERT_NE(child.readLine(2s), "");
  ToolSide line(portDir / "COM1");
  line.send(frame({0x0B, 0x03}));
  EXPECT_EQ(bytesOf(line.receive()), frame({0x0B, 0x03, 'V', '9', '.', '8', '.', '7'}));
}

TEST_F(Program, ExitsWhenCloseAfterDropsTheLine) {
  Child child({"--no-pacing", "--close-after", "1"});
  ASSERT_NE(child.readLine(2s), "");
  ToolSide line(portDir / "COM1");
  line.send(frame({0x03, 0x03}));
  EXPECT_EQ(child.exitStatus(2s), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(portDir / "COM1")));
}

TEST_F(Program, BadUsageNamesTheFlagAndExitsWith2) {
  Child child({"--no-such-flag=1"}, true);
  EXPECT_EQ(child.readLine(2s), "rx58l0103-sim: unknown flag --no-such-flag=1");
  EXPECT_EQ(child.readLine(2s), "Try 'rx58l0103-sim --help' for the flags.");
  EXPECT_EQ(child.readLine(2s), "") << "no usage after the hint";
  EXPECT_EQ(child.exitStatus(2s), 2);
}

TEST_F(Program, PrintsItsVersion) {
  Child child({"--version"});
  EXPECT_EQ(child.readLine(2s), "rx58l0103-sim " RX_VERSION);
  EXPECT_EQ(child.exitStatus(2s), 0);
}

}  // namespace
}  // namespace rx::sim::test
