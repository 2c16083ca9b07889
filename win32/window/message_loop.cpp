#include "win32/window/message_loop.h"

#include <memory>

namespace rx::win32 {
namespace {

constexpr UINT ServeMessage = WM_APP + 1;   // lParam: the EventLoop::Wakeup taken, to serve
constexpr UINT TimersMessage = WM_APP + 2;  // the nearest timer is overdue
// How late a timer is before the waiting thread runs it: the program's own wait in run()
// runs it in time; only a modal loop leaves it to the waiting thread.
constexpr std::chrono::milliseconds ModalSlack{2};

HWND createHiddenWindow() {
  static const ATOM registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"rx58l0103.loop";
    return ::RegisterClassExW(&windowClass);
  }();
  (void)registered;
  return ::CreateWindowExW(0, L"rx58l0103.loop", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

MessageLoop::MessageLoop(EventLoop& loop) : loop_(loop), window_(createHiddenWindow()) {
  ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageLoop::proc));
  loop_.timerSet = [this] { publishNextTimer(); };
  publishNextTimer();
  waiter_ = std::thread([this] { waitOnPort(); });
}

MessageLoop::~MessageLoop() {
  stopping_ = true;
  loop_.wake();
  waiter_.join();
  loop_.timerSet = nullptr;
  ::DestroyWindow(window_);
  // Wake-ups still posted went with the window; their operations are ended with the program.
}

int MessageLoop::run(const std::function<bool(MSG&)>& preTranslate) {
  // Here the thread waits for its timers itself, a hop shorter than through the waiting
  // thread's message (which a modal loop needs, and which then finds nothing due).
  MSG message{};
  for (;;) {
    loop_.runDueTimers();
    publishNextTimer();
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
      if (preTranslate && preTranslate(message)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    DWORD timeoutMs = INFINITE;
    if (const std::optional<EventLoop::Clock::time_point> next = loop_.nextTimer()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - EventLoop::Clock::now());
      timeoutMs = left.count() <= 0 ? 0 : static_cast<DWORD>(left.count());
    }
    ::MsgWaitForMultipleObjectsEx(0, nullptr, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

void MessageLoop::publishNextTimer() {
  const std::optional<EventLoop::Clock::time_point> next = loop_.nextTimer();
  const std::int64_t deadline = next ? next->time_since_epoch().count() : None;
  // A later one the waiting thread finds when it wakes for the earlier.
  if (deadline < deadline_.exchange(deadline)) loop_.wake();
}

void MessageLoop::waitOnPort() {
  while (!stopping_) {
    DWORD timeoutMs = INFINITE;
    const std::int64_t deadline = deadline_;
    if (!timersPosted_ && deadline != None) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(
          EventLoop::Clock::time_point(EventLoop::Clock::duration(deadline)) + ModalSlack - EventLoop::Clock::now());
      timeoutMs = left.count() <= 0 ? 0 : static_cast<DWORD>(left.count());
    }
    const EventLoop::Wakeup wakeup = loop_.waitForWakeup(timeoutMs);
    if (stopping_) break;
    if (wakeup.taken) {
      ::PostMessageW(window_, ServeMessage, 0, reinterpret_cast<LPARAM>(new EventLoop::Wakeup(wakeup)));
    } else if (!timersPosted_ && deadline_ != None &&
               EventLoop::Clock::now() - ModalSlack >= EventLoop::Clock::time_point(EventLoop::Clock::duration(deadline_))) {
      timersPosted_ = true;
      ::PostMessageW(window_, TimersMessage, 0, 0);
    }
  }
}

LRESULT CALLBACK MessageLoop::proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<MessageLoop*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case ServeMessage: {
      const std::unique_ptr<EventLoop::Wakeup> wakeup(reinterpret_cast<EventLoop::Wakeup*>(lParam));
      self->loop_.serve(*wakeup);
      return 0;
    }
    case TimersMessage:
      // The waiting thread waits for this message no longer: woken before the timers run,
      // since one may enter a modal loop that needs it.
      self->timersPosted_ = false;
      self->loop_.wake();
      self->loop_.runDueTimers();
      self->publishNextTimer();
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace rx::win32
