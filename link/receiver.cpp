#include "link/receiver.h"

#include <algorithm>

#include "link/frame.h"

namespace rx::link {
namespace {

// The commands whose answers the tool takes.
bool answered(std::uint8_t command) {
  switch (command) {
    case PWS:
    case TelNum:
    case Alarm:
    case AlarmMsg:
    case MsgSend:
    case MsgV:
    case ADRead:
    case WndCft:
    case SoftVer:
      return true;
    default:
      return false;
  }
}

}  // namespace

Receiver::Receiver(SerialPort& port, Timer& frameGapTimer, Clock& clock, FrameObservers& observers)
    : port_(port), frameGapTimer_(frameGapTimer), clock_(clock), observers_(observers) {
  port_.comm.connect([this](int event) {
    if (event == CommEvReceive) collect();
  });
  frameGapTimer_.tick.connect([this] { gapElapsed(); });
}

// Moves every waiting byte into the buffer; past its end each byte takes the last place.
void Receiver::collect() {
  do {
    frameGapTimer_.setEnabled(false);
    const std::vector<std::uint8_t> bytes = port_.input();
    if (bytes.empty()) break;  // the event promised a byte the port no longer holds
    if (count_ > 100) {
      count_ = 100;
      cut_ = true;
    }
    if (count_ == 0) startedAt_ = clock_.elapsed();
    buffer_[count_] = bytes.front();
    ++count_;
    frameGapTimer_.setEnabled(true);
  } while (port_.inBufferCount() != 0);
}

void Receiver::gapElapsed() {
  frameGapTimer_.setEnabled(false);
  endFrame();
}

// The frame is taken out first and the count starts again from 0, so bytes that arrive
// while an observer waits in a message box begin a new frame instead of overwriting the
// one being handled.
void Receiver::endFrame() {
  Frame frame;
  frame.bytes = buffer_;
  frame.count = static_cast<std::uint8_t>(firstReplyLength(std::span(buffer_.data(), count_)));
  const bool cut = cut_;
  // The observers see the whole frame from the copy: bytes that come while one of them
  // waits begin a new frame in the buffer.
  const std::span<const std::uint8_t> received(frame.bytes.data(), count_);
  count_ = 0;
  cut_ = false;
  const Verdict verdict = check(frame);
  observers_.received(ReceivedFrame{received, clock_.elapsed(), startedAt_, verdict, cut});
}

// No length field and no checksum: the preamble and the op byte are the whole test.
Verdict Receiver::check(const Frame& frame) const {
  if (!std::equal(FramePreamble.begin(), FramePreamble.end(), frame.bytes.begin()))
    return Verdict::WrongPreamble;
  if (frame[OpIndex] != OpQuery) return Verdict::WrongOp;
  if (!answered(frame[CommandIndex])) return Verdict::UnknownCommand;
  return Verdict::Accepted;
}

}  // namespace rx::link
