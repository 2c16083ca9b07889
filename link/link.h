#pragma once
// The link to the module as one object, handed to whatever talks to it: the sender,
// the receiver with its frame gap, the handshake's completion, and the observers of
// every frame.

#include <memory>

#include "link/frame_report.h"
#include "link/receiver.h"
#include "link/transmitter.h"
#include "platform/serial_port.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace rx::link {

inline constexpr int AnswerTimeoutMs = 1600;
inline constexpr int QueryStepMs = 5;

class Link {
 public:
  Link(SerialPort& port, TimerFactory& timers, Clock& clock);
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  SerialPort& port;
  Clock& clock;
  FrameObservers observers;
  std::unique_ptr<Timer> frameGapTimer;  // ends a received frame, 100 ms
  Transmitter transmitter;
  Receiver receiver;
};

}  // namespace rx::link
