/*
 * Starts the probe with its standard output on a pipe, waits for the time it prints and subtracts
 * the time just before the spawn. The two stamps can be subtracted although they come from
 * different processes, because the steady clock here is the system's monotonic clock.
 */
#include "bench/startup.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

// POSIX leaves this declaration to the program; it hands the child this process's environment.
extern char** environ;

namespace rx::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Both ends of a pipe, closed on the way out.
struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() {
    if (::pipe(fds) != 0) throw std::runtime_error("start-up: no pipe");
  }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  void closeWriteEnd() {
    ::close(fds[1]);
    // Keeps the destructor from closing the same number again, which might by then belong to
    // another file.
    fds[1] = -1;
  }
};

// Everything the child prints before it ends, or until the time is up.
std::string readUntilEnd(int fd, Clock::time_point deadline) {
  std::string out;
  char buffer[64];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return out;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    // A signal cut the wait short; the time left is worked out again from the deadline, so
    // interruptions do not lengthen it.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return out;
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // Zero means that every write end is closed, as when the child has ended.
    if (got <= 0) return out;
    out.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

double startupMs(const std::filesystem::path& probe, std::chrono::milliseconds timeout) {
  Pipe out;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out.fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out.fds[0]);
  const std::string path = probe.string();
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  const Clock::time_point spawned = Clock::now();
  const int failed = ::posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("start-up: cannot start " + path);
  // While this process held its own write end, the pipe would never report its end and the read
  // would last until the deadline.
  out.closeWriteEnd();

  const std::string printed = readUntilEnd(out.fds[0], spawned + timeout);
  int status = 0;
  // A child that printed nothing may still be running, and the wait for it below could then block
  // without limit.
  if (printed.empty()) ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  if (printed.empty()) throw std::runtime_error("start-up: no window within the time");
  // The child prints nanoseconds since the clock's epoch; stoll stops at the newline.
  const Clock::time_point painted{std::chrono::nanoseconds(std::stoll(printed))};
  return std::chrono::duration<double, std::milli>(painted - spawned).count();
}

}  // namespace rx::bench
