#pragma once
// A self-pipe that wakes the event loop's poll, safe to poke from a signal handler.

namespace rx::sim {

class WakePipe {
 public:
  WakePipe();  // throws std::system_error
  ~WakePipe();
  WakePipe(const WakePipe&) = delete;
  WakePipe& operator=(const WakePipe&) = delete;

  int readFd() const { return read_; }
  void poke() noexcept;  // async-signal-safe

 private:
  int read_ = -1;
  int write_ = -1;
};

}  // namespace rx::sim
