#pragma once
// The window program's event loop: the window system's messages on the program's one
// thread, with the I/O loop's work (win32/event_loop.h: the serial ports' completions,
// posted tasks and timers) delivered as messages to a hidden window. A thread of its own
// waits on the completion port and posts what it takes, so that work goes on inside every
// modal loop too (message boxes, file dialogs, a window being moved). The program's own
// wait in run() runs the timers at the loop's 1 ms resolution; in a modal loop the
// waiting thread posts a timer that is 2 ms overdue.

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

#include "win32/event_loop.h"

namespace rx::win32 {

class MessageLoop {
 public:
  explicit MessageLoop(EventLoop& loop);
  ~MessageLoop();
  MessageLoop(const MessageLoop&) = delete;
  MessageLoop& operator=(const MessageLoop&) = delete;

  // Runs until quit(); returns its code. A message preTranslate takes goes no further.
  int run(const std::function<bool(MSG&)>& preTranslate);
  static void quit(int code) { ::PostQuitMessage(code); }

 private:
  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void waitOnPort();  // the waiting thread
  // Tells the waiting thread when the nearest timer is due.
  void publishNextTimer();

  EventLoop& loop_;
  HWND window_;
  std::atomic<bool> stopping_{false};
  // The nearest timer's time on the loop's clock, in its ticks; None when no timer runs.
  static constexpr std::int64_t None = INT64_MAX;
  std::atomic<std::int64_t> deadline_{None};
  // A message to run the due timers is on its way; no other until it has run.
  std::atomic<bool> timersPosted_{false};
  std::thread waiter_;
};

}  // namespace rx::win32
