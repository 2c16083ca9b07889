#pragma once
// A serial port on the virtual clock. Each write is recorded as one frame with its
// time; bytes fed by a test arrive at chosen times and raise the receive event.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/serial_port.h"
#include "tests/support/bytes.h"
#include "tests/support/virtual_clock.h"

namespace rx::test {

class FakeSerialPort : public SerialPort {
 public:
  explicit FakeSerialPort(VirtualClock& clock) : clock_(clock) {}

  bool portOpen() const override { return open_; }
  void closePort() override;
  void setCommPort(int number) override;
  void setSettings(const std::string& settings) override;
  void setInputLen(int length) override;
  void setInputMode(InputMode mode) override;
  void setRThreshold(int threshold) override;
  int openPort() override;
  Text openFailure() const override { return openFailureReason; }
  void output(std::span<const std::uint8_t> bytes) override;
  std::vector<std::uint8_t> input() override;
  int inBufferCount() const override { return static_cast<int>(waiting_.size()); }

  // What the next openPort answers: 0, or an error number.
  int openResult = 0;
  // The system's reason that openFailure gives.
  Text openFailureReason;
  // Whether the device says it has taken each write as output makes it; false: a
  // driver that holds them, and never says so.
  bool takesWrites = true;
  // Every call made on the port, in order ("close", "port 3", "settings 9600,n,8,1", ...).
  std::vector<std::string> calls;
  int commPort = -1;

  struct Sent {
    std::int64_t time;
    Bytes bytes;
  };
  std::vector<Sent> sent;

  // Bytes arriving now, all waiting at once (one receive event).
  void feed(const Bytes& bytes);
  // Bytes arriving at a later time.
  void feedAt(std::int64_t time, const Bytes& bytes);
  // Bytes arriving one at a time, gapMs apart, starting at time.
  void feedSpaced(std::int64_t time, const Bytes& bytes, std::int64_t gapMs);
  // The line fails now, as an unplugged adapter does: the port closes and says why.
  void fail(const Text& reason);

  // A module: answers each write with the bytes the function returns, delayMs later.
  using Responder = std::function<std::optional<Bytes>(const Bytes& request)>;
  void respond(Responder responder, std::int64_t delayMs = 10);

 private:
  VirtualClock& clock_;
  bool open_ = false;
  Bytes waiting_;
  Responder responder_;
  std::int64_t responseDelay_ = 0;
};

// A reply frame: preamble, command, op 3, then the payload.
Bytes replyFrame(std::uint8_t command, const Bytes& payload, std::uint8_t op = 3);
// A request frame as the tool writes it.
Bytes requestFrame(const Bytes& afterPreamble);
// A write as the tool writes it: command, the set op and the payload.
Bytes writeRequest(std::uint8_t command, const Bytes& payload);

}  // namespace rx::test
