// The module simulator as a program: serves one pseudo-terminal until
// SIGINT/SIGTERM, or until a --close-after fault drops the line.

#include <signal.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <string_view>
#include <variant>
#include <vector>

#include "sim/command_line.h"
#include "sim/simulator.h"

namespace {

// A signal handler gets no context argument, so it reaches the simulator through this pointer;
// while it is null, a stop signal does nothing.
std::atomic<rx::sim::Simulator*> running{nullptr};

extern "C" void onStopSignal(int) {
  if (auto* sim = running.load()) sim->requestStop();
}

void handleStopSignals() {
  // Zeroed flags leave SA_RESTART off, so a stop signal can interrupt a blocking system call with
  // EINTR instead of having it resumed.
  struct sigaction action{};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::variant<rx::sim::SimOptions, rx::sim::Inquiry> parsed;
  try {
    parsed = rx::sim::parseCommandLine(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rx58l0103-sim: %s\nTry 'rx58l0103-sim --help' for the flags.\n", e.what());
    // Exit status 2 means a bad command line, 1 a failure while starting or running.
    return 2;
  }
  if (const auto* inquiry = std::get_if<rx::sim::Inquiry>(&parsed)) {
    if (*inquiry == rx::sim::Inquiry::Version)
      std::puts("rx58l0103-sim " RX_VERSION);
    else
      std::fputs(rx::sim::Usage, stdout);
    return 0;
  }
  try {
    rx::sim::Simulator sim(std::move(std::get<rx::sim::SimOptions>(parsed)));
    running = &sim;
    // Installed after the pointer is set; until then the signals keep their default action and end
    // the process.
    handleStopSignals();
    sim.open();
    std::printf("%s -> %s\n", sim.portName().c_str(), sim.slavePath().c_str());
    // Output to a pipe is block-buffered, so without the flush a waiting script would not see the
    // path while run() is busy.
    std::fflush(stdout);
    sim.run();
    // Cleared while sim still exists, so a late signal cannot reach a destroyed object.
    running = nullptr;
    sim.stop();
  } catch (const std::exception& e) {
    running = nullptr;
    std::fprintf(stderr, "rx58l0103-sim: %s\n", e.what());
    return 1;
  }
  return 0;
}
