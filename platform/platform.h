#pragma once
// Everything the logic needs from its surroundings, handed to it in one piece.

#include "platform/message_box.h"
#include "platform/port_catalogue.h"
#include "platform/serial_port.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace rx {

struct Platform {
  TimerFactory& timers;
  SerialPort& port;
  MessageBox& boxes;
  Shell& shell;
  Clock& clock;
  Program& program;
  PortCatalogue& ports;
};

}  // namespace rx
