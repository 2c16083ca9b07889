/*
 * Builds the link's parts in declaration order; the receiver is given *frameGapTimer, so the timer
 * comes first.
 */
#include "link/link.h"

namespace rx::link {

Link::Link(SerialPort& port, TimerFactory& timers, Clock& clock)
    : port(port),
      clock(clock),
      frameGapTimer(timers.createTimer(FrameGapMs, false)),
      transmitter(port, clock, observers),
      receiver(port, *frameGapTimer, clock, observers) {}

}  // namespace rx::link
