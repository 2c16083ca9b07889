/*
 * Runs the simulated module as one loop over a pseudo-terminal. Bytes read from the line go to the
 * cutter, complete frames go to the module, and the fault injector turns each outcome into timed
 * writes that the loop sends when due. open() must come before run(), and start() does both. The
 * mutex covers the module and the state file, because state() and setState() may be called while
 * the loop runs elsewhere.
 */
#include "sim/simulator.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "sim/state_file.h"

namespace rx::sim {

namespace {

// A deadline already past becomes a zero wait, since ppoll rejects a negative timeout. A wait of
// 1.5 s becomes 1 s and 500,000,000 ns.
timespec untilDeadline(Clock::time_point deadline, Clock::time_point now) {
  const auto wait = std::max(deadline - now, Clock::duration::zero());
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
  return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

std::optional<Clock::time_point> earliest(std::optional<Clock::time_point> a,
                                          std::optional<Clock::time_point> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

}  // namespace

Simulator::Simulator(SimOptions options)
    : options_(std::move(options)),
      faults_(options_.faults),
      schedule_(options_.pacing, options_.latency),
      module_(options_.initialState) {
  module_.ignoreWrites(options_.faults.ignoredWrites);
}

Simulator::~Simulator() {
  try {
    stop();
  } catch (...) {
    // Nothing left to report to.
  }
}

void Simulator::open() {
  log_ = std::make_unique<TrafficLog>(options_.logPath, Clock::now());
  line_ = std::make_unique<PtyLine>();
  slavePath_ = line_->slavePath();
  publication_ = std::make_unique<PortPublication>(portMapDirectory(), options_.portNumber, slavePath_);
  portName_ = publication_->name();
  portLink_ = publication_->link();
  std::lock_guard lock(mutex_);
  publishStateLocked();
}

void Simulator::start() {
  open();
  // open() has already run on the caller's thread, so its exceptions reach the caller directly;
  // only those of the loop are kept in failure_.
  thread_ = std::thread([this] {
    try {
      run();
    } catch (...) {
      failure_ = std::current_exception();
    }
  });
}

void Simulator::stop() {
  requestStop();
  // Joining comes first because the loop uses line_ and log_, and because failure_ may be read
  // only once the thread has ended.
  if (thread_.joinable()) thread_.join();
  publication_.reset();
  line_.reset();
  log_.reset();
  // The exchange clears failure_, so a second stop(), such as the destructor's, does not throw it
  // again.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Simulator::requestStop() noexcept { wake_.poke(); }

ModuleState Simulator::state() const {
  std::lock_guard lock(mutex_);
  return module_.state();
}

void Simulator::setState(const ModuleState& state) {
  std::lock_guard lock(mutex_);
  module_.setState(state);
  publishStateLocked();
}

void Simulator::run() {
  while (line_) {
    const auto now = Clock::now();
    for (const TimedWrite& write : schedule_.takeDue(now)) send(write);
    // A write can close the line, and waitForEvents() would then dereference a null line_.
    if (!line_) break;
    if (auto frame = cutter_.take(now)) handleFrame(*frame);
    if (!waitForEvents()) break;
  }
}

// Sleeps until a byte arrives, a frame or a write falls due, or a stop is
// requested; false on the stop.
bool Simulator::waitForEvents() {
  pollfd fds[2] = {{wake_.readFd(), POLLIN, 0}, {line_->masterFd(), POLLIN, 0}};
  const auto now = Clock::now();
  const auto deadline = earliest(cutter_.deadline(), schedule_.nextDue());
  timespec timeout{};
  if (deadline) timeout = untilDeadline(*deadline, now);
  // With no deadline the null timeout sleeps until a descriptor is ready. A timeout or EINTR
  // returns true, so run() looks at the clock again.
  const int ready = ::ppoll(fds, 2, deadline ? &timeout : nullptr, nullptr);
  if (ready < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "ppoll");
  if (ready <= 0) return true;
  if (fds[0].revents != 0) return false;
  if (fds[1].revents & POLLIN) readLine();
  return true;
}

void Simulator::readLine() {
  std::uint8_t buffer[256];
  ssize_t got;
  // Reads until nothing is left, which needs a master descriptor that does not block.
  while ((got = ::read(line_->masterFd(), buffer, sizeof buffer)) > 0) {
    cutter_.feed({buffer, static_cast<std::size_t>(got)}, Clock::now());
  }
}

void Simulator::handleFrame(const ReceivedFrame& frame) {
  log_->frame(Direction::Rx, frame.lastByte, frame.bytes);
  Outcome outcome;
  {
    std::lock_guard lock(mutex_);
    outcome = module_.handle(frame.bytes);
    // The file is rewritten before the reply is scheduled, so a tool that has its reply finds the
    // new state on disk.
    if (outcome.kind == RequestKind::Write) publishStateLocked();
  }
  schedule_.add(faults_.respond(frame.bytes, outcome), Clock::now());
}

void Simulator::send(const TimedWrite& write) {
  if (write.logged) log_->frame(Direction::Tx, write.when, *write.logged);
  std::size_t sent = 0;
  while (sent < write.bytes.size()) {
    const ssize_t n = ::write(line_->masterFd(), write.bytes.data() + sent, write.bytes.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    // A full line means nobody reads: the rest is lost, as on a real wire.
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  if (write.closeLine) closeLine();
}

// Like pulling the cable: the tool's side hangs up and the port disappears.
void Simulator::closeLine() {
  // Resetting line_ is what ends run(); the log stays open until stop().
  lineClosed_ = true;
  publication_.reset();
  line_.reset();
}

void Simulator::publishStateLocked() const {
  if (!options_.stateFile.empty()) writeStateFile(options_.stateFile, module_.state());
}

}  // namespace rx::sim
