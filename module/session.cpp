/*
 * Sets up a module's link and queue, and turns the way a request ended into the failure and
 * departure that the operations report.
 */
#include "module/session.h"

namespace rx::module {

Session::Session(SerialPort& port, TimerFactory& timers, Clock& clock)
    : timers(timers), link(port, timers, clock), queue(link, timers), handshakeLimit(timers.createTimer(1, false)) {
  link.transmitter.writePreamble();
}

Failure failureOf(const link::Result& result) {
  switch (result.outcome) {
    case link::Outcome::Answered:
    case link::Outcome::Sent:
      return Failure::None;
    case link::Outcome::NoAnswer:
      return whyUnanswered(result);
    case link::Outcome::LineLost:
      return Failure::LineLost;
    case link::Outcome::Stopped:
      break;
  }
  return Failure::Stopped;
}

// A request that sent nothing is NotSent even when its wait ended well, so a pure hold never
// passes for a write.
link::Departure departureOf(const link::Result& result) {
  if (result.sends == 0) return link::Departure::NotSent;
  return failureOf(result) == Failure::None ? link::Departure::Whole : result.departure;
}

// Three frames refused, all three late, is Late; if only two were late it is Malformed.
Failure whyUnanswered(const link::Result& result) {
  if (result.refused == 0) return Failure::NoAnswer;
  return result.late == result.refused ? Failure::Late : Failure::Malformed;
}

// An empty request sends nothing and ends at its turn behind the others; a lost line or a stop
// reaches done as a failure.
void whenLineFree(Session& session, std::function<void(Failure)> done) {
  session.queue.submit({}, [done = std::move(done)](const link::Result& result) { done(failureOf(result)); });
}

}  // namespace rx::module
