#pragma once
// One module on one port: the link and its request queue, which every operation on
// that module goes through, and what one operation leaves for the next.

#include <functional>
#include <memory>
#include <vector>

#include "config/write_groups.h"
#include "link/link.h"
#include "link/request_queue.h"
#include "platform/serial_port.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace rx::module {

class Session {
 public:
  Session(SerialPort& port, TimerFactory& timers, Clock& clock);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  TimerFactory& timers;
  link::Link link;
  link::RequestQueue queue;
  // The handshake's 5 s.
  std::unique_ptr<Timer> handshakeLimit;
  ScopedConnection handshakeLimitConnection;
  // The module answered the last handshake on this line.
  bool linked = false;
  // The wait before a configuration write's first step: what the last one left.
  int firstStepMs = config::FirstStepMs;
};

// How an operation ended short of its goal.
enum class Failure {
  None,
  NoAnswer,   // a read went unanswered, every time it was sent
  Malformed,  // a read was answered only by frames that could not be its answer
  Late,       // a read was answered only by answers to reads given up before: the module is slow
  LineLost,
  Stopped,
};

// The failure a request's end stands for; None when it was answered or sent.
Failure failureOf(const link::Result& result);
// How far a write got: whole when it held the line to its end, else as far as its bytes
// had gone when the line went or the stop came.
link::Departure departureOf(const link::Result& result);
// The list of a write's result that a write so far out belongs in.
template <typename T>
std::vector<T>& listOf(link::Departure departure, std::vector<T>& written, std::vector<T>& cut,
                       std::vector<T>& notWritten) {
  if (departure == link::Departure::Whole) return written;
  return departure == link::Departure::Partly ? cut : notWritten;
}
// Why a read went unanswered: nothing came, answers too late, or frames that were none.
Failure whyUnanswered(const link::Result& result);

// done is told once everything queued before has ended and the line is quiet again:
// when an operation's last request has let the line go, not only when it was answered.
void whenLineFree(Session& session, std::function<void(Failure)> done);

}  // namespace rx::module
