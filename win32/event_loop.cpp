#include "win32/event_loop.h"

#include <timeapi.h>

#include <stdexcept>

namespace rx::win32 {
namespace {

// The completion key of a posted task; an I/O completion carries its handle's key, 1.
constexpr ULONG_PTR PostedKey = 0;
constexpr ULONG_PTR IoKey = 1;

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

void EventLoop::takeCompletion(DWORD timeoutMs) {
  DWORD bytes = 0;
  ULONG_PTR key = 0;
  OVERLAPPED* overlapped = nullptr;
  const BOOL ok = ::GetQueuedCompletionStatus(port_, &bytes, &key, &overlapped, timeoutMs);
  const DWORD error = ok ? 0 : ::GetLastError();
  if (overlapped == nullptr) {
    if (ok && key == PostedKey) {
      std::function<void()> task;
      {
        const std::lock_guard lock(postedMutex_);
        if (posted_.empty()) return;
        task = std::move(posted_.front());
        posted_.pop_front();
      }
      task();
    }
    return;  // the wait ran out
  }
  Operation* operation = CONTAINING_RECORD(overlapped, Operation, overlapped);
  operation->done(*operation, bytes, error);
  delete operation;
}

}  // namespace rx::win32
