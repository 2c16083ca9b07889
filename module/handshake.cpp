/*
 * Empties the port, then queues one resending read while a separate timer limits the whole
 * attempt. The timer does not call done itself: it stops the queue, and the request's completion
 * reports the end.
 */
#include "module/handshake.h"

#include <memory>

#include "config/read_requests.h"
#include "link/frame.h"

namespace rx::module {

void handshake(Session& session, std::function<void(Failure)> done) {
  // Bytes left from before the port was opened begin no frame of this line.
  while (session.link.port.inBufferCount() > 0 && !session.link.port.input().empty()) {
  }
  session.link.receiver.startFrame();
  session.linked = false;

  link::Request request = config::configurationRead(0);
  request.timeoutMs = HandshakeResendMs;
  request.resendAfterMs = 0;
  // 5000 / 800 + 1 = 7 sends, the last at 4800 ms, so the limit runs out before the sends do.
  request.sends = HandshakeTimeoutMs / HandshakeResendMs + 1;
  // Tells the limit's own stop from one made elsewhere, which stays Stopped; it is set before the
  // queue is stopped so the completion sees it.
  auto timedOut = std::make_shared<bool>(false);
  Timer& limit = *session.handshakeLimit;
  session.handshakeLimitConnection = limit.tick.connect([&session, &limit, timedOut] {
    limit.setEnabled(false);
    *timedOut = true;
    session.queue.stop();
  });
  limit.setInterval(HandshakeTimeoutMs);
  limit.setEnabled(true);
  session.queue.submit(std::move(request), [&session, &limit, timedOut, done = std::move(done)](const link::Result& result) {
    limit.setEnabled(false);
    const Failure failure =
        *timedOut ? whyUnanswered(result) : failureOf(result);
    session.linked = failure == Failure::None;
    done(failure);
  });
}

}  // namespace rx::module
