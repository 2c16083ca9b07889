#include "win32/event_loop.h"

#include <timeapi.h>

#include <stdexcept>

namespace rx::win32 {
namespace {

// The completion key of a posted task; an I/O completion carries its handle's key, 1.
constexpr ULONG_PTR PostedKey = 0;
constexpr ULONG_PTR IoKey = 1;
constexpr ULONG_PTR WakeKey = 2;  // wake(): nothing to serve

}  // namespace

EventLoop::EventLoop() : port_(::CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1)) {
  if (port_ == nullptr) throw std::runtime_error("no I/O completion port");
  ::timeBeginPeriod(1);
}

EventLoop::~EventLoop() {
  ::timeEndPeriod(1);
  ::CloseHandle(port_);
}

void EventLoop::run() {
  quit_ = false;
  while (!quit_) {
    runDueTimers();
    if (quit_) break;
    takeCompletion(msToNextTimer());
  }
}

void EventLoop::post(std::function<void()> task) {
  {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
  }
  ::PostQueuedCompletionStatus(port_, 0, PostedKey, nullptr);
}

EventLoop::TimerKey EventLoop::callAt(Clock::time_point when, std::function<void()> call) {
  const TimerKey key{when, nextTimerId_++};
  timers_.emplace(key, std::move(call));
  if (timerSet) timerSet();
  return key;
}

bool EventLoop::attach(HANDLE handle) { return ::CreateIoCompletionPort(handle, port_, IoKey, 0) == port_; }

DWORD EventLoop::begin(Operation* operation, const std::function<BOOL(Operation&)>& start) {
  if (start(*operation)) return 0;  // done at once; its completion still comes through the port
  const DWORD error = ::GetLastError();
  if (error == ERROR_IO_PENDING) return 0;
  delete operation;
  return error;
}

void EventLoop::runDueTimers() {
  // Only those due now: a timer a call sets for now runs on the next turn, after the I/O.
  const Clock::time_point now = Clock::now();
  std::vector<TimerKey> due;
  for (auto it = timers_.begin(); it != timers_.end() && it->first.first <= now; ++it) due.push_back(it->first);
  for (const TimerKey& key : due) {
    const auto it = timers_.find(key);
    if (it == timers_.end()) continue;  // cancelled by a call before it
    const std::function<void()> call = std::move(it->second);
    timers_.erase(it);
    call();
    if (quit_) return;
  }
}

DWORD EventLoop::msToNextTimer() const {
  if (timers_.empty()) return INFINITE;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(timers_.begin()->first.first - Clock::now());
  return left.count() <= 0 ? 0 : static_cast<DWORD>(left.count());
}

std::optional<EventLoop::Clock::time_point> EventLoop::nextTimer() const {
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first.first;
}

void EventLoop::wake() { ::PostQueuedCompletionStatus(port_, 0, WakeKey, nullptr); }

EventLoop::Wakeup EventLoop::waitForWakeup(DWORD timeoutMs) {
  Wakeup wakeup;
  const BOOL ok = ::GetQueuedCompletionStatus(port_, &wakeup.bytes, &wakeup.key, &wakeup.overlapped, timeoutMs);
  wakeup.error = ok ? 0 : ::GetLastError();
  // Without an operation it is a posted task, a wake() or the wait running out.
  wakeup.taken = wakeup.overlapped != nullptr || (ok && wakeup.key == PostedKey);
  return wakeup;
}

void EventLoop::serve(const Wakeup& wakeup) {
  if (!wakeup.taken) return;
  if (wakeup.overlapped == nullptr) {
    std::function<void()> task;
    {
      const std::lock_guard lock(postedMutex_);
      if (posted_.empty()) return;
      task = std::move(posted_.front());
      posted_.pop_front();
    }
    task();
    return;
  }
  Operation* operation = CONTAINING_RECORD(wakeup.overlapped, Operation, overlapped);
  operation->done(*operation, wakeup.bytes, wakeup.error);
  delete operation;
}

}  // namespace rx::win32
