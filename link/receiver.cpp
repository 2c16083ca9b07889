#include "link/receiver.h"

#include <algorithm>

#include "link/frame.h"

namespace rx::link {
namespace {

bool dispatched(std::uint8_t command) {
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

// Answers of the query-all's commands move it on.
bool advances(std::uint8_t command) {
  return command == Alarm || command == AlarmMsg || command == MsgSend || command == MsgV ||
         command == WndCft;
}

}  // namespace

Receiver::Receiver(SerialPort& port, Timer& gapTimer, Sequence& sequence)
    : port_(port), gapTimer_(gapTimer), sequence_(sequence) {
  port_.comm.connect([this](int event) {
    if (event == CommEvReceive) ComTR();
  });
  gapTimer_.tick.connect([this] { gapElapsed(); });
}

void Receiver::setHandler(std::uint8_t command, Handler handler) {
  if (dispatched(command)) handlers_[command] = std::move(handler);
}

void Receiver::setHandshakeCompletion(std::function<void()> completion) {
  handshakeCompletion_ = std::move(completion);
}

void Receiver::ComTR() {
  do {
    gapTimer_.setEnabled(false);
    const std::vector<std::uint8_t> bytes = port_.input();
    if (bytes.empty()) break;  // the event promised a byte the port no longer holds
    if (RxCount > 100) RxCount = 100;
    RxBuf[RxCount] = bytes.front();
    ++RxCount;
    gapTimer_.setEnabled(true);
  } while (port_.inBufferCount() != 0);
}

void Receiver::gapElapsed() {
  gapTimer_.setEnabled(false);
  Uart_Rec();
}

void Receiver::Uart_Rec() {
  Frame frame;
  frame.bytes = RxBuf;
  frame.count = RxCount;
  RxCount = 0;
  dispatch(frame);
}

void Receiver::dispatch(const Frame& frame) {
  // No length field and no checksum: the preamble and the op byte are the whole test.
  if (!std::equal(FramePreamble.begin(), FramePreamble.end(), frame.bytes.begin())) return;
  if (frame[OpIndex] != OpQuery) return;
  const std::uint8_t command = frame[CommandIndex];
  if (!dispatched(command)) return;
  if (command == Alarm && !Linked) {
    HandshakeCompletion();
    return;
  }
  if (handlers_[command]) {
    const Handler handler = handlers_[command];
    handler(frame);
  }
  if (advances(command)) sequence_.AdvanceSequence();
}

void Receiver::HandshakeCompletion() {
  Linked = true;
  if (handshakeCompletion_) handshakeCompletion_();
}

}  // namespace rx::link
