#include "win32/cli/console_interrupt.h"

#include <windows.h>

#include <atomic>

namespace rx::win32 {
namespace {

// One handler a program: the console calls it on a thread of its own.
EventLoop* targetLoop = nullptr;
std::function<void(const std::string&)> told;

std::string howTold(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT: return "Ctrl+C";
    case CTRL_BREAK_EVENT: return "Ctrl+Break";
    default: return "the console's closing";
  }
}

BOOL WINAPI consoleEvent(DWORD event) {
  targetLoop->post([how = howTold(event)] {
    if (told) told(how);
  });
  return TRUE;  // handled: the runs stop and the program ends with its report
}

}  // namespace

ConsoleInterrupt::ConsoleInterrupt(EventLoop& loop, std::function<void(const std::string&)> interrupted) {
  targetLoop = &loop;
  told = std::move(interrupted);
  ::SetConsoleCtrlHandler(consoleEvent, TRUE);
}

ConsoleInterrupt::~ConsoleInterrupt() {
  ::SetConsoleCtrlHandler(consoleEvent, FALSE);
  told = nullptr;
}

}  // namespace rx::win32
