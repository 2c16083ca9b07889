/*
 * Carries a signal out of its handler into the event loop: signalled writes one byte to a pipe,
 * and the notifier's slot reads it and calls interrupted_ with the signal's name. The pipe's ends
 * are shared by the whole file, because a signal handler is handed no object, so only one
 * Interrupt may exist at a time.
 */
#include "qt/cli/interrupt.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <stdexcept>

namespace rx::qt {
namespace {

int pipeEnds[2] = {-1, -1};
constexpr int Caught[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void signalled(int signal) {
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

std::string signalName(int signal) {
  switch (signal) {
    case SIGINT: return "Ctrl+C";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signal);
  }
}

}  // namespace

Interrupt::Interrupt(std::function<void(const std::string&)> interrupted) : interrupted_(std::move(interrupted)) {
  // Non-blocking, so that a full pipe cannot stall the handler and the read loop below ends once
  // the pipe is empty.
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for signals");
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    char bytes[16];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], bytes, sizeof bytes)) > 0)
      for (ssize_t i = 0; i < got; ++i) interrupted_(signalName(bytes[i]));
  });
  struct sigaction action {};
  action.sa_handler = signalled;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : Caught) ::sigaction(signal, &action, nullptr);
}

Interrupt::~Interrupt() {
  // The handlers go first, so that none writes to a closed pipe.
  for (const int signal : Caught) ::signal(signal, SIG_DFL);
  notifier_.reset();
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

}  // namespace rx::qt
