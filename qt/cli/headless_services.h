#pragma once
// The platform of one port without a display: Qt timers, the clock, its own serial port
// and port list; no browser, and nothing a window's exit could end.

#include "platform/services.h"
#include "qt/qt_clock.h"
#include "qt/qt_port_catalogue.h"
#include "qt/qt_serial_port.h"
#include "qt/qt_timer.h"

namespace rx::qt {

class NoShell : public Shell {
 public:
  void openUrl(const std::string&) override {}
};

// The program ends when every port has; no window ends it.
class NoProgramEnd : public Program {
 public:
  void end() override {}
};

struct HeadlessPort {
  QtPortCatalogue ports;
  QtSerialPort port{[this](int number) { return ports.deviceOf(number); }};
};

}  // namespace rx::qt
