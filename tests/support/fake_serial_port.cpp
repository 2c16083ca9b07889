/*
 * Keeps a log of the control calls, records each write with its virtual time, and hands out the
 * bytes a test feeds in. A write is shown to the responder, if one is set, and its reply is
 * scheduled on the clock, so it arrives through feed once the test moves time on. Fed bytes wait
 * in one queue that input empties from the front.
 */
#include "tests/support/fake_serial_port.h"

#include "link/frame.h"

namespace rx::test {

void FakeSerialPort::closePort() {
  calls.push_back("close");
  open_ = false;
  waiting_.clear();
}

void FakeSerialPort::setCommPort(int number) {
  calls.push_back("port " + std::to_string(number));
  commPort = number;
}

void FakeSerialPort::setSettings(const std::string& settings) {
  calls.push_back("settings " + settings);
}

void FakeSerialPort::setInputLen(int length) {
  calls.push_back("inputlen " + std::to_string(length));
}

void FakeSerialPort::setInputMode(InputMode mode) {
  calls.push_back("inputmode " + std::to_string(static_cast<int>(mode)));
}

void FakeSerialPort::setRThreshold(int threshold) {
  calls.push_back("rthreshold " + std::to_string(threshold));
}

// The port is already closed and emptied when failed is raised, so a handler that looks at it, or
// opens it again, meets the state after the failure.
void FakeSerialPort::fail(const Text& reason) {
  calls.push_back("failed");
  open_ = false;
  waiting_.clear();
  failed(reason);
}

int FakeSerialPort::openPort() {
  calls.push_back("open");
  if (openResult == 0) open_ = true;
  return openResult;
}

void FakeSerialPort::output(std::span<const std::uint8_t> bytes) {
  Bytes frame(bytes.begin(), bytes.end());
  sent.push_back({clock_.now(), frame});
  // Even with a delay of 0 the reply waits for the clock to run it, so written is raised first.
  if (responder_) {
    if (std::optional<Bytes> reply = responder_(frame)) feedAt(clock_.now() + responseDelay_, *reply);
  }
  // A port that failed on the write never took it.
  if (open_ && takesWrites) written(frame.size());
}

// Gives one byte a call, whatever setInputLen asked for, so a reader calls again until the result
// is empty.
std::vector<std::uint8_t> FakeSerialPort::input() {
  if (waiting_.empty()) return {};
  const std::uint8_t byte = waiting_.front();
  waiting_.erase(waiting_.begin());
  return {byte};
}

void FakeSerialPort::feed(const Bytes& bytes) {
  // Checked on arrival, not when scheduled: bytes due after the port has closed are lost without
  // an event.
  if (!open_ || bytes.empty()) return;
  append(waiting_, bytes);
  comm(CommEvReceive);
}

void FakeSerialPort::feedAt(std::int64_t time, const Bytes& bytes) {
  clock_.at(time, [this, bytes] { feed(bytes); });
}

void FakeSerialPort::feedSpaced(std::int64_t time, const Bytes& bytes, std::int64_t gapMs) {
  // Three bytes from time 100 with a gap of 5 arrive at 100, 105 and 110, each with its own event.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    feedAt(time + static_cast<std::int64_t>(i) * gapMs, Bytes{bytes[i]});
}

void FakeSerialPort::respond(Responder responder, std::int64_t delayMs) {
  responder_ = std::move(responder);
  responseDelay_ = delayMs;
}

Bytes replyFrame(std::uint8_t command, const Bytes& payload, std::uint8_t op) {
  Bytes frame(link::FramePreamble.begin(), link::FramePreamble.end());
  frame.push_back(command);
  frame.push_back(op);
  append(frame, payload);
  return frame;
}

Bytes requestFrame(const Bytes& afterPreamble) {
  Bytes frame(link::FramePreamble.begin(), link::FramePreamble.end());
  append(frame, afterPreamble);
  return frame;
}

Bytes writeRequest(std::uint8_t command, const Bytes& payload) {
  Bytes after{command, link::OpSet};
  append(after, payload);
  return requestFrame(after);
}

}  // namespace rx::test
