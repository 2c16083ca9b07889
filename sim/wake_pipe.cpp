#include "sim/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace rx::sim {

WakePipe::WakePipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  read_ = fds[0];
  write_ = fds[1];
  // A full pipe already means "wake up": never block the poker.
  ::fcntl(write_, F_SETFL, O_NONBLOCK);
}

WakePipe::~WakePipe() {
  ::close(read_);
  ::close(write_);
}

void WakePipe::poke() noexcept {
  const char byte = 1;
  [[maybe_unused]] const auto ignored = ::write(write_, &byte, 1);
}

}  // namespace rx::sim
