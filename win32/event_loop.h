#pragma once
// The Windows programs' one event loop: an I/O completion port that wakes for the serial
// ports' reads and writes, tasks posted from other threads, and the nearest timer. The
// system's timer resolution is raised to 1 ms for the loop's life: at the default
// 15.6 ms tick every 5 ms step of the module's protocol would wait 16.

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace rx::win32 {

// One overlapped read or write. It lives until its completion has been taken from the
// port, even when its handle was closed meanwhile, since the system writes into it.
struct Operation {
  OVERLAPPED overlapped{};
  std::vector<std::uint8_t> buffer;
  // error is 0 on success, else the system's error number.
  std::function<void(Operation&, DWORD bytes, DWORD error)> done;
};

class EventLoop {
 public:
  using Clock = std::chrono::steady_clock;
  using TimerKey = std::pair<Clock::time_point, std::uint64_t>;

  EventLoop();
  ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // Runs until quit() is called on the loop.
  void run();

  // For a program whose thread waits in the window system's message loop instead of
  // run() (win32/window/message_loop.h): another thread takes the port's next wake-up,
  // the loop's thread serves it and runs the due timers.
  struct Wakeup {
    bool taken = false;  // false: the wait ran out, or wake() ended it
    ULONG_PTR key = 0;
    OVERLAPPED* overlapped = nullptr;
    DWORD bytes = 0;
    DWORD error = 0;
  };
  Wakeup waitForWakeup(DWORD timeoutMs);  // any one thread
  void serve(const Wakeup& wakeup);
  void runDueTimers();
  std::optional<Clock::time_point> nextTimer() const;
  // From any thread: ends a waitForWakeup with nothing taken.
  void wake();
  // Raised on the loop's thread when a timer is set: the nearest may have moved.
  std::function<void()> timerSet;
  void quit() { quit_ = true; }
  // From any thread: the task runs on the loop.
  void post(std::function<void()> task);

  // The call runs on the loop once its time has come; the key cancels it before.
  TimerKey callAt(Clock::time_point when, std::function<void()> call);
  void cancel(const TimerKey& key) { timers_.erase(key); }

  // Completions of a handle opened for overlapped I/O come to this loop from now on.
  bool attach(HANDLE handle);
  // Starts a read or write (`start` calls ReadFile or WriteFile with the operation's
  // OVERLAPPED); the system's error when it could not start, and the operation is gone.
  DWORD begin(Operation* operation, const std::function<BOOL(Operation&)>& start);

 private:
  void takeCompletion(DWORD timeoutMs) { serve(waitForWakeup(timeoutMs)); }
  DWORD msToNextTimer() const;

  HANDLE port_;
  bool quit_ = false;
  std::uint64_t nextTimerId_ = 0;
  std::map<TimerKey, std::function<void()>> timers_;
  std::mutex postedMutex_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace rx::win32
