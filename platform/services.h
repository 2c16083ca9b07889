#pragma once
// What the tool asks of its surroundings besides windows and the serial port.

#include <chrono>
#include <string>

#include "platform/text.h"

namespace rx {

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a web address in the user's browser; a failure is not reported.
  virtual void openUrl(const std::string& url) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The current date and time in the system's general date format.
  virtual Text nowText() = 0;
  // Time on a steady count, for when things happened relative to each other.
  virtual std::chrono::milliseconds elapsed() = 0;
};

class Program {
 public:
  virtual ~Program() = default;
  // Ends the program at once: every window closes and the port is released.
  virtual void end() = 0;
};

}  // namespace rx
