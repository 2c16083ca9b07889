#pragma once
// Requests to the module, one on the line at a time. A request carries its bytes and
// either the answer that satisfies it or how long it holds the line; the queue sends
// it, waits, sends it again after a time-out and tells the submitter how it ended.
// Only the head of the queue is on the line. A frame that satisfies no request moves
// nothing; every frame still reaches the link's observers.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "link/frame_report.h"
#include "link/link.h"
#include "platform/timer.h"

namespace rx::link {

// The answer a read waits for: its command and, for a read that names a channel or a
// number, the key byte after the op byte.
struct AnswerKey {
  std::uint8_t command;
  std::optional<std::uint8_t> key;

  bool matches(const Frame& frame) const;
};

struct Request {
  // Command, op byte and payload. Empty: a pause that holds the line and sends nothing.
  std::vector<std::uint8_t> body;
  // None: nothing comes back, and the request ends when its hold does.
  std::optional<AnswerKey> answer;
  // Whether an answer with the right key is one: a reply of a length its command cannot
  // have is refused, and the read waits on as if it had not come.
  std::function<bool(const Frame&)> fits;
  // The answer carries no length and ends with its frame: a stall inside it ends the
  // frame early, and what is left comes as a frame of its own, without the preamble.
  bool lengthVaries = false;
  // How long the request keeps the line from its send. A read with a hold lets the next
  // request go when the hold ends and still takes its answer later; a read without one
  // keeps the line until it is answered or given up.
  int holdMs = 0;
  // After the answer of a read that keeps the line, the wait before the next request.
  int afterAnswerMs = QueryStepMs;
  int timeoutMs = AnswerTimeoutMs;  // for each send
  int sends = 1;                    // the first send and the resends
  // A read that keeps the line goes again this long after its time-out.
  int resendAfterMs = QueryStepMs;
  // Told each time the request goes out, 1 for its first send.
  std::function<void(int send)> sent;
};

enum class Outcome {
  Answered,  // the answer came
  Sent,      // a request without an answer went out and held the line to the end
  NoAnswer,  // every send timed out
  LineLost,  // the line failed before the request was done
  Stopped,   // the queue was stopped
};

// How far the request's last send got when it ended. It is out whole once the port has
// taken its last byte and the line has had the time to carry it; a line lost or a stop
// before then leaves it partly out, and whether the module took it is not known.
enum class Departure { NotSent, Partly, Whole };

struct Result {
  Outcome outcome = Outcome::Stopped;
  Frame answer;  // when Answered
  int sends = 0;
  // Frames that came while the request waited and were refused: another preamble or op
  // byte, or the right key with a length its command cannot have.
  int refused = 0;
  // Of those, well-formed answers to a request that had ended before: the module
  // answers, but too late (RequestQueue::lateBy says how late).
  int late = 0;
  // The answer told before this result was cut short: a frame without the preamble came
  // right after it, and it was of a length that varies. Whoever took it asks again.
  bool earlierCut = false;
  Departure departure = Departure::NotSent;
};

class RequestQueue {
 public:
  using Done = std::function<void(const Result&)>;

  RequestQueue(Link& link, TimerFactory& timers);
  RequestQueue(const RequestQueue&) = delete;
  RequestQueue& operator=(const RequestQueue&) = delete;
  ~RequestQueue();

  // Queues the request; done is told once how it ended. A request submitted to an idle
  // queue goes out at once, unless the line is still busy with the frame before.
  void submit(Request request, Done done);
  // Ends every request not yet done, each with Stopped, and sends nothing more.
  void stop();
  // Nothing queued, on the line or awaiting an answer.
  bool idle() const;
  // How long after its request's last send the latest late answer came.
  std::chrono::milliseconds lateBy() const { return lateBy_; }

 private:
  struct Entry;
  // A read that has ended, kept a while to know its answer if it comes late.
  struct Ended {
    AnswerKey answer;
    std::function<bool(const Frame&)> fits;
    std::chrono::milliseconds lastSentAt;
  };

  // Why the line is held while the timer runs: the hold of the request on it, the wait
  // after an answer or a give-up, or the wait before the head is sent again.
  enum class LineWait { None, Hold, Pause, Resend };

  void pump();
  void send(Entry& entry);
  void startLineWait(LineWait kind, int ms);
  void lineWaitElapsed();
  void holdElapsed();
  void frameReceived(const ReceivedFrame& received);
  std::vector<Entry*> waitingEntries() const;
  void armTimeout();
  void timeoutElapsed();
  void timedOut(Entry& entry);
  void finish(Entry& entry, Outcome outcome);
  void endAll(Outcome outcome);
  Result resultOf(const Entry& entry, Outcome outcome) const;
  bool lineBusy() const;
  void remember(const Entry& entry);
  const Ended* endedAnsweredBy(const Frame& frame, bool accepted) const;

  Link& link_;
  std::deque<std::unique_ptr<Entry>> queued_;
  // The request on the line, and reads whose hold ended while their answer is awaited.
  std::unique_ptr<Entry> head_;
  std::vector<std::unique_ptr<Entry>> awaiting_;
  std::unique_ptr<Timer> lineTimer_;
  LineWait lineWait_ = LineWait::None;
  std::unique_ptr<Timer> quietTimer_;
  std::unique_ptr<Timer> timeoutTimer_;
  std::chrono::milliseconds lastSendAt_{-1};
  std::size_t lastSendSize_ = 0;
  bool pumping_ = false;
  std::deque<Ended> ended_;  // the latest few, oldest first
  std::chrono::milliseconds lateBy_{0};
  bool lengthVariedLast_ = false;  // the last frame was such an answer
  bool answerCut_ = false;         // told with the next result
  ScopedConnection receivedConnection_, failedConnection_;
};

// How long a frame takes on the line at 9600 baud, 10 bits a byte, in whole milliseconds.
int transmitMs(std::size_t frameBytes);
// The module takes a frame to end once the line has been quiet for a frame gap: a
// request sent sooner after the one before would be taken as part of it.
int quietLineMs(std::size_t frameBytes);

}  // namespace rx::link
