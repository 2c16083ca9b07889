#pragma once
// The shell, the clock and the end of the program on Qt.

#include "platform/serial_port.h"
#include "platform/services.h"

namespace rx::qt {

class QtShell : public Shell {
 public:
  void openUrl(const std::string& url) override;
};

// The date and time as the system's general date format shows them: the locale's
// short date, then the time with seconds.
class QtClock : public Clock {
 public:
  Text nowText() override;
  std::chrono::milliseconds elapsed() override;
};

// Releases the port and leaves the event loop without asking any window again.
class QtProgram : public Program {
 public:
  explicit QtProgram(SerialPort& port) : port_(port) {}
  void end() override;

 private:
  SerialPort& port_;
};

}  // namespace rx::qt
