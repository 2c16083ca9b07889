/*
 * A loop of single reads: read sends, answered chooses between a resend, a wait and the end, and
 * the timer leads back to read. running_ says whether readings are wanted and onItsWay_ whether a
 * request is still out; keeping them apart lets a stop and a quick start share one read.
 */
#include "module/repeated_analog_read.h"

#include "link/frame.h"

namespace rx::module {

RepeatedAnalogRead::RepeatedAnalogRead(Session& session)
    : session_(session), wait_(session.timers.createTimer(1, false)) {
  waitTick_ = wait_->tick.connect([this] {
    wait_->setEnabled(false);
    read();
  });
  // The interval counts from when the read went on the line, which the queue may delay.
  readSent_ = session_.link.observers.sent.connect([this](const link::SentFrame& frame) {
    if (onItsWay_ && frame.bytes.size() > link::CommandIndex && frame.bytes[link::CommandIndex] == link::ADRead)
      readBegan_ = frame.time;
  });
  // Between two reads no request is there to end on the loss.
  portFailed_ = session_.link.port.failed.connect([this](const Text&) {
    if (running_ && !onItsWay_) end(Failure::LineLost);
  });
}

// On a run already going this only changes the settings and clears the misses; a wait already set
// keeps its old length.
void RepeatedAnalogRead::start(int intervalMs, int sends) {
  intervalMs_ = intervalMs;
  sends_ = sends;
  misses_ = 0;
  if (running_) return;
  running_ = true;
  if (!onItsWay_) read();
}

void RepeatedAnalogRead::stop() {
  running_ = false;
  wait_->setEnabled(false);
}

void RepeatedAnalogRead::read() {
  onItsWay_ = true;
  // A provisional start, moved later by the sent observer once the frame really goes out.
  readBegan_ = session_.link.clock.elapsed();
  readAnalogBytes(session_, [this, alive = std::weak_ptr<bool>(alive_)](const Answer<AnalogBytes>& answer) {
    if (alive.expired()) return;
    answered(answer);
  });
}

void RepeatedAnalogRead::answered(const Answer<AnalogBytes>& answer) {
  // Cleared even when stopped, or the next start would wait for an answer that had already come.
  onItsWay_ = false;
  if (!running_) return;
  if (!answer.value) {
    const bool unanswered = answer.failure != Failure::LineLost && answer.failure != Failure::Stopped;
    // With sends_ at 3, the first two misses read again and the third ends the run.
    if (unanswered && ++misses_ < sends_) return read();
    return end(answer.failure);
  }
  misses_ = 0;
  reading(*answer.value);
  if (!running_) return;  // a handler stopped it
  // At an interval of 1000 ms, an answer 300 ms after the send leaves a wait of 700; one after
  // 1200 reads at once.
  const auto wait = readBegan_ + std::chrono::milliseconds(intervalMs_) - session_.link.clock.elapsed();
  if (wait.count() <= 0) return read();
  wait_->setInterval(static_cast<int>(wait.count()));
  wait_->setEnabled(true);
}

void RepeatedAnalogRead::end(Failure failure) {
  // Stopped before the event is raised, so a handler may call start without having its new run
  // undone.
  stop();
  ended(failure);
}

}  // namespace rx::module
