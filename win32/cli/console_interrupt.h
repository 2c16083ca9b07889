#pragma once
// Ctrl+C, Ctrl+Break and the console's closing, turned into a call on the event loop:
// the system's handler thread only posts it there.

#include <functional>
#include <string>

#include "win32/event_loop.h"

namespace rx::win32 {

class ConsoleInterrupt {
 public:
  // From now on each console event calls interrupted on the loop, with how it is told in
  // a report: "Ctrl+C", "Ctrl+Break", "the console's closing".
  ConsoleInterrupt(EventLoop& loop, std::function<void(const std::string& how)> interrupted);
  ~ConsoleInterrupt();
  ConsoleInterrupt(const ConsoleInterrupt&) = delete;
  ConsoleInterrupt& operator=(const ConsoleInterrupt&) = delete;
};

}  // namespace rx::win32
