/*
 * Opens a pseudo-terminal and plays the device from its master end, while the code under test
 * opens the path kept in slave_. The master does not block, so both reads loop until enough bytes
 * have come or time is up, and may return fewer than asked.
 */
#include "tests/qt/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include <QDeadlineTimer>
#include <QTest>

namespace rx::qt::test {

PseudoTerminal::PseudoTerminal() : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK)) {
  // The slave cannot be opened until access is granted and the lock removed.
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
    throw std::runtime_error("no pseudo-terminal");
  slave_ = ::ptsname(master_);
}

PseudoTerminal::~PseudoTerminal() { hangUp(); }

void PseudoTerminal::publish(const std::filesystem::path& directory, const std::string& name) const {
  std::filesystem::create_symlink(slave_, directory / name);
}

void PseudoTerminal::write(const Bytes& bytes) const {
  if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("short write to the pseudo-terminal");
}

Bytes PseudoTerminal::read(std::size_t count, int timeoutMs) const {
  Bytes bytes;
  const QDeadlineTimer deadline(timeoutMs);
  while (bytes.size() < count && !deadline.hasExpired()) {
    // Runs the event loop, so a port in this same process can send.
    QTest::qWait(5);
    std::uint8_t chunk[256];
    const ssize_t n = ::read(master_, chunk, sizeof chunk);
    if (n > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

Bytes PseudoTerminal::readWithoutEvents(std::size_t count, int timeoutMs) const {
  Bytes bytes;
  const QDeadlineTimer deadline(timeoutMs);
  while (bytes.size() < count && !deadline.hasExpired()) {
    pollfd waiting{master_, POLLIN, 0};
    // A time-out or an interrupted wait goes back to the loop's deadline check.
    if (::poll(&waiting, 1, static_cast<int>(deadline.remainingTime())) <= 0) continue;
    std::uint8_t chunk[256];
    const ssize_t n = ::read(master_, chunk, sizeof chunk);
    if (n > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

void PseudoTerminal::hangUp() {
  if (master_ >= 0) ::close(master_);
  // Makes a second call harmless, as when the destructor follows a hang-up.
  master_ = -1;
}

}  // namespace rx::qt::test
