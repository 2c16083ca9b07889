#include "link/request_queue.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "link/frame.h"

namespace rx::link {

struct RequestQueue::Entry {
  Request request;
  Done done;
  int sends = 0;
  int refused = 0;
  int late = 0;
  std::chrono::milliseconds firstSentAt{-1};
  // The last send: when it went, its size, and the count of bytes handed to the port
  // once it was (the most there is until the port has it).
  std::chrono::milliseconds lastSentAt{-1};
  std::size_t lastSize = 0;
  std::uint64_t endsAtByte = 0;
  std::optional<std::chrono::milliseconds> deadline;  // of the answer awaited
  bool answered = false;        // a paced read answered while it still holds the line
  bool timedOutOnLine = false;  // a paced read timed out before its hold ended

  bool awaitsAnswer() const { return request.answer && !answered; }
};

bool AnswerKey::matches(const Frame& frame) const {
  return frame[CommandIndex] == command && (!key || frame[PayloadIndex] == *key);
}

int transmitMs(std::size_t frameBytes) { return static_cast<int>((frameBytes * 10000 + 9599) / 9600); }

int quietLineMs(std::size_t frameBytes) { return FrameGapMs + transmitMs(frameBytes) + 1; }

namespace {

// Ended reads kept to know a late answer by: the module is not known to fall further behind.
constexpr std::size_t RememberedReads = 16;

// Tells the submitter how its request ended; the entry may be gone by the time done returns.
void tell(RequestQueue::Done done, Result result) {
  if (done) done(result);
}

}  // namespace

RequestQueue::RequestQueue(Link& link, TimerFactory& timers)
    : link_(link),
      lineTimer_(timers.createTimer(1, false)),
      quietTimer_(timers.createTimer(1, false)),
      timeoutTimer_(timers.createTimer(1, false)) {
  lineTimer_->tick.connect([this] { lineWaitElapsed(); });
  timeoutTimer_->tick.connect([this] { timeoutElapsed(); });
  quietTimer_->tick.connect([this] {
    quietTimer_->setEnabled(false);
    pump();
  });
  receivedConnection_ = link_.observers.received.connect([this](const ReceivedFrame& f) { frameReceived(f); });
  failedConnection_ = link_.port.failed.connect([this](const Text&) { endAll(Outcome::LineLost); });
}

RequestQueue::~RequestQueue() = default;

void RequestQueue::submit(Request request, Done done) {
  auto entry = std::make_unique<Entry>();
  entry->request = std::move(request);
  entry->done = std::move(done);
  queued_.push_back(std::move(entry));
  pump();
}

void RequestQueue::stop() { endAll(Outcome::Stopped); }

bool RequestQueue::idle() const {
  return !head_ && awaiting_.empty() && queued_.empty() && lineWait_ == LineWait::None;
}

bool RequestQueue::lineBusy() const { return head_ || lineWait_ != LineWait::None || quietTimer_->enabled(); }

void RequestQueue::startLineWait(LineWait kind, int ms) {
  lineWait_ = kind;
  lineTimer_->setEnabled(false);
  lineTimer_->setInterval(ms);
  lineTimer_->setEnabled(true);
}

void RequestQueue::lineWaitElapsed() {
  lineTimer_->setEnabled(false);
  const LineWait kind = std::exchange(lineWait_, LineWait::None);
  if (kind == LineWait::Hold)
    holdElapsed();
  else if (kind == LineWait::Resend && head_)
    send(*head_);
  pump();
}

void RequestQueue::pump() {
  if (pumping_) return;
  pumping_ = true;
  while (!lineBusy() && !queued_.empty()) {
    if (!link_.port.portOpen()) {
      pumping_ = false;
      endAll(Outcome::LineLost);
      return;
    }
    if (lastSendAt_.count() >= 0) {
      const std::chrono::milliseconds quietAt = lastSendAt_ + std::chrono::milliseconds(quietLineMs(lastSendSize_));
      const std::chrono::milliseconds now = link_.clock.elapsed();
      if (now < quietAt) {
        quietTimer_->setInterval(static_cast<int>((quietAt - now).count()));
        quietTimer_->setEnabled(true);
        break;
      }
    }
    head_ = std::move(queued_.front());
    queued_.pop_front();
    send(*head_);
  }
  pumping_ = false;
}

void RequestQueue::send(Entry& entry) {
  const Request& request = entry.request;
  if (!request.body.empty()) {
    if (!link_.port.portOpen()) {
      endAll(Outcome::LineLost);
      return;
    }
    const std::chrono::milliseconds now = link_.clock.elapsed();
    if (entry.firstSentAt.count() < 0) entry.firstSentAt = now;
    entry.lastSentAt = now;
    ++entry.sends;
    lastSendAt_ = now;
    lastSendSize_ = FramePreamble.size() + request.body.size();
    entry.lastSentAt = now;
    entry.lastSize = lastSendSize_;
    entry.endsAtByte = std::numeric_limits<std::uint64_t>::max();
    link_.transmitter.send(request.body);
    if (head_.get() != &entry) return;  // the line failed as it went out
    entry.endsAtByte = link_.transmitter.bytesHanded();
    if (request.sent) request.sent(entry.sends);
  }
  if (request.answer) {
    entry.deadline = link_.clock.elapsed() + std::chrono::milliseconds(request.timeoutMs);
    armTimeout();
  }
  if (request.holdMs > 0)
    startLineWait(LineWait::Hold, request.holdMs);
  else if (!request.answer)
    finish(entry, Outcome::Sent);
}

// The hold of the request on the line is over: a write is done, a paced read waits on
// for its answer off the line, and the next request may go.
void RequestQueue::holdElapsed() {
  if (!head_) return;
  if (head_->answered) {
    head_.reset();
  } else if (head_->request.answer) {
    Entry& entry = *head_;
    awaiting_.push_back(std::move(head_));
    if (entry.timedOutOnLine) timedOut(entry);
  } else {
    finish(*head_, Outcome::Sent);
  }
}

void RequestQueue::frameReceived(const ReceivedFrame& received) {
  Frame frame;
  std::copy(received.bytes.begin(), received.bytes.end(), frame.bytes.begin());
  frame.count = static_cast<std::uint8_t>(firstReplyLength(received.bytes));
  const bool accepted = received.verdict == Verdict::Accepted;
  // The rest of an answer whose length varies, after a stall inside it, comes as a frame
  // of its own and begins where the answer left off, not with the preamble (a reply cut
  // short begins with as much of it as it holds).
  const std::size_t head = std::min(received.bytes.size(), FramePreamble.size());
  const bool preambleFirst = std::equal(received.bytes.begin(), received.bytes.begin() + static_cast<std::ptrdiff_t>(head),
                                        FramePreamble.begin());
  if (std::exchange(lengthVariedLast_, false) && !preambleFirst) answerCut_ = true;

  // The reads waiting, oldest first. A frame that began before a read went out cannot
  // be its answer: it is what was left on the line before.
  std::vector<Entry*> waiting;
  for (const auto& entry : awaiting_) waiting.push_back(entry.get());
  if (head_ && head_->awaitsAnswer()) waiting.push_back(head_.get());
  std::erase_if(waiting, [&](Entry* e) { return e->firstSentAt.count() < 0 || received.started < e->firstSentAt; });

  const auto answers = [&](Entry* entry) {
    return accepted && entry->request.answer->matches(frame) && (!entry->request.fits || entry->request.fits(frame));
  };
  const auto found = std::find_if(waiting.begin(), waiting.end(), answers);
  if (found == waiting.end()) {
    const Ended* late = endedAnsweredBy(frame, accepted);
    if (late) lateBy_ = received.time - late->lastSentAt;
    for (Entry* entry : waiting) {
      ++entry->refused;
      if (late) ++entry->late;
    }
    return;
  }
  Entry& satisfied = **found;
  satisfied.deadline.reset();
  lengthVariedLast_ = satisfied.request.lengthVaries;
  remember(satisfied);
  Result result = resultOf(satisfied, Outcome::Answered);
  result.answer = frame;
  result.earlierCut = std::exchange(answerCut_, false);
  Done done = std::move(satisfied.done);
  const int afterAnswerMs = satisfied.request.afterAnswerMs;
  std::unique_ptr<Entry> owned;
  bool pauseAfter = false;
  if (&satisfied != head_.get()) {
    const auto it = std::find_if(awaiting_.begin(), awaiting_.end(), [&](const auto& e) { return e.get() == &satisfied; });
    owned = std::move(*it);
    awaiting_.erase(it);
  } else if (lineWait_ == LineWait::Hold) {
    satisfied.answered = true;  // the line stays held to the end of its pacing
  } else {
    // The line stays held while the submitter handles the answer (a box it opens may
    // stand for long), and the wait before the next request runs from when it is done.
    owned = std::move(head_);
    lineTimer_->setEnabled(false);
    lineWait_ = LineWait::Pause;
    pauseAfter = true;
  }
  tell(std::move(done), result);
  if (pauseAfter && lineWait_ == LineWait::Pause && !lineTimer_->enabled())
    startLineWait(LineWait::Pause, afterAnswerMs);
  pump();
}

std::vector<RequestQueue::Entry*> RequestQueue::waitingEntries() const {
  std::vector<Entry*> entries;
  if (head_) entries.push_back(head_.get());
  for (const auto& entry : awaiting_) entries.push_back(entry.get());
  return entries;
}

// One timer serves every answer awaited: it runs to the earliest deadline.
void RequestQueue::armTimeout() {
  std::optional<std::chrono::milliseconds> earliest;
  for (const Entry* entry : waitingEntries())
    if (entry->deadline && (!earliest || *entry->deadline < *earliest)) earliest = entry->deadline;
  timeoutTimer_->setEnabled(false);
  if (!earliest) return;
  const auto wait = std::max<std::chrono::milliseconds::rep>((*earliest - link_.clock.elapsed()).count(), 0);
  timeoutTimer_->setInterval(static_cast<int>(wait));
  timeoutTimer_->setEnabled(true);
}

void RequestQueue::timeoutElapsed() {
  timeoutTimer_->setEnabled(false);
  const std::chrono::milliseconds now = link_.clock.elapsed();
  for (Entry* entry : waitingEntries()) {
    if (!entry->deadline || *entry->deadline > now) continue;
    entry->deadline.reset();
    timedOut(*entry);
    break;  // what the time-out did may have changed every entry; the rest come next
  }
  armTimeout();
}

void RequestQueue::timedOut(Entry& entry) {
  if (&entry == head_.get() && lineWait_ == LineWait::Hold) {
    entry.timedOutOnLine = true;  // handled when the hold ends
    return;
  }
  if (entry.sends >= entry.request.sends) {
    finish(entry, Outcome::NoAnswer);
    return;
  }
  if (&entry == head_.get()) {
    // Sent again a query step later, as the next read would be after an answer.
    if (entry.request.resendAfterMs > 0)
      startLineWait(LineWait::Resend, entry.request.resendAfterMs);
    else
      send(entry);
    return;
  }
  // A paced read goes back to the front and is sent again once the line is free.
  const auto it = std::find_if(awaiting_.begin(), awaiting_.end(), [&](const auto& e) { return e.get() == &entry; });
  entry.timedOutOnLine = false;
  queued_.push_front(std::move(*it));
  awaiting_.erase(it);
  pump();
}

void RequestQueue::finish(Entry& entry, Outcome outcome) {
  entry.deadline.reset();
  if (outcome == Outcome::NoAnswer) remember(entry);
  Result result = resultOf(entry, outcome);
  result.earlierCut = std::exchange(answerCut_, false);
  Done done = std::move(entry.done);
  std::unique_ptr<Entry> owned;
  if (head_.get() == &entry) {
    owned = std::move(head_);
    // A read given up keeps the line for a query step, as after an answer.
    if (outcome == Outcome::NoAnswer) startLineWait(LineWait::Pause, QueryStepMs);
  } else {
    const auto it = std::find_if(awaiting_.begin(), awaiting_.end(), [&](const auto& e) { return e.get() == &entry; });
    if (it != awaiting_.end()) {
      owned = std::move(*it);
      awaiting_.erase(it);
    }
  }
  tell(std::move(done), result);
  pump();
}

void RequestQueue::remember(const Entry& entry) {
  if (!entry.request.answer || entry.sends == 0) return;
  ended_.push_back({*entry.request.answer, entry.request.fits, entry.lastSentAt});
  if (ended_.size() > RememberedReads) ended_.pop_front();
}

// The ended read a refused frame answers, the latest first; none for a frame that is no
// well-formed answer.
const RequestQueue::Ended* RequestQueue::endedAnsweredBy(const Frame& frame, bool accepted) const {
  if (!accepted) return nullptr;
  for (auto it = ended_.rbegin(); it != ended_.rend(); ++it)
    if (it->answer.matches(frame) && (!it->fits || it->fits(frame))) return &*it;
  return nullptr;
}

void RequestQueue::endAll(Outcome outcome) {
  lineTimer_->setEnabled(false);
  lineWait_ = LineWait::None;
  quietTimer_->setEnabled(false);
  timeoutTimer_->setEnabled(false);
  std::vector<std::unique_ptr<Entry>> ended;
  for (auto& entry : awaiting_) ended.push_back(std::move(entry));
  awaiting_.clear();
  if (head_) ended.push_back(std::move(head_));
  for (auto& entry : queued_) ended.push_back(std::move(entry));
  queued_.clear();
  for (auto& entry : ended) {
    if (entry->answered) continue;
    tell(std::move(entry->done), resultOf(*entry, outcome));
  }
}

Result RequestQueue::resultOf(const Entry& entry, Outcome outcome) const {
  Result result{outcome, {}, entry.sends, entry.refused, entry.late};
  if (entry.sends == 0) return result;
  const bool taken = link_.transmitter.bytesTaken() >= entry.endsAtByte;
  const bool carried =
      link_.clock.elapsed() >= entry.lastSentAt + std::chrono::milliseconds(transmitMs(entry.lastSize));
  result.departure = taken && carried ? Departure::Whole : Departure::Partly;
  return result;
}

}  // namespace rx::link
