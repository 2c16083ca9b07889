#pragma once
// The receive side: bytes collected into RxBuf, a frame ended by 100 ms of silence,
// checked against the envelope and handed to the handler of its command code.

#include <array>
#include <cstdint>
#include <functional>

#include "link/sequence.h"
#include "platform/serial_port.h"
#include "platform/timer.h"

namespace rx::link {

inline constexpr int FrameGapMs = 100;

// One received frame as its handler sees it: the whole buffer, with whatever earlier
// frames left past this one's end, and the number of bytes this frame brought.
struct Frame {
  std::array<std::uint8_t, 101> bytes{};
  std::uint8_t count = 0;
  std::uint8_t operator[](std::size_t index) const { return bytes[index]; }
};

class Receiver {
 public:
  // gapTimer is the 100 ms end-of-frame timer.
  Receiver(SerialPort& port, Timer& gapTimer, Sequence& sequence);

  // Never cleared: a frame overwrites it from index 0 as far as it reaches.
  std::array<std::uint8_t, 101> RxBuf{};
  // Where the next byte goes, 0..101.
  std::uint8_t RxCount = 0;
  // True once the first answer after connecting has come.
  bool Linked = false;

  using Handler = std::function<void(const Frame&)>;
  // Registers the handler of a command; codes the dispatcher does not handle are ignored.
  void setHandler(std::uint8_t command, Handler handler);
  // The first Alarm answer while not linked completes the handshake instead.
  void setHandshakeCompletion(std::function<void()> completion);

  // Moves every waiting byte into RxBuf.
  void ComTR();
  // Checks the frame in RxBuf and dispatches it. The frame is taken out first and
  // RxCount starts again from 0, so bytes that arrive while a handler waits in a
  // message box begin a new frame instead of overwriting the one being handled.
  void Uart_Rec();

 private:
  void gapElapsed();
  void dispatch(const Frame& frame);
  void HandshakeCompletion();

  SerialPort& port_;
  Timer& gapTimer_;
  Sequence& sequence_;
  std::array<Handler, 256> handlers_{};
  std::function<void()> handshakeCompletion_;
};

}  // namespace rx::link
