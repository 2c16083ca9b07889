#pragma once
// The shell and the end of the program on Qt; the clock is in qt_clock.h.

#include "platform/serial_port.h"
#include "platform/services.h"
#include "qt/qt_clock.h"

namespace rx::qt {

class QtShell : public Shell {
 public:
  void openUrl(const std::string& url) override;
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
