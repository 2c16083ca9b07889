#pragma once
// Every platform service on Qt, bundled for the program (and for tests that swap one).

#include "platform/platform.h"
#include "qt/qt_message_box.h"
#include "qt/qt_port_catalogue.h"
#include "qt/qt_serial_port.h"
#include "qt/qt_services.h"
#include "qt/qt_timer.h"

namespace rx::qt {

struct QtPlatform {
  QtPlatform() = default;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  QtTimerFactory timers;
  QtPortCatalogue ports;
  QtSerialPort port{[this](int number) { return ports.deviceOf(number); }};
  QtMessageBox boxes;
  QtShell shell;
  QtClock clock;
  QtProgram program{port};
  Platform platform{timers, port, boxes, shell, clock, program, ports};
};

}  // namespace rx::qt
