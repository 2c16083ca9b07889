/*
 * Builds each maintenance operation from one of two shapes. readOnce queues a read and decodes its
 * answer, while hold queues a command and reports once its time on the line is over. The public
 * functions supply the bytes, the decoder and the hold time.
 */
#include "module/single_requests.h"

#include "config/read_requests.h"
#include "config/shown_text.h"
#include "link/frame.h"
#include "link/volts.h"

namespace rx::module {
namespace {

constexpr std::size_t VersionLength = 6;

// Decode runs only on an accepted answer; otherwise value stays empty and failure says why.
// Callers can therefore test value alone to know whether there is something to show.
template <class Value, class Decode>
void readOnce(Session& session, link::Request request, Decode decode,
              std::function<void(const Answer<Value>&)> done) {
  // These settings replace whatever the request came with, so every read made here shares one
  // timeout and is never resent.
  request.timeoutMs = SingleReadTimeoutMs;
  request.sends = 1;
  request.holdMs = SingleReadHoldMs;
  session.queue.submit(std::move(request), [decode, done = std::move(done)](const link::Result& r) {
    Answer<Value> answer;
    answer.failure = failureOf(r);
    if (r.outcome == link::Outcome::Answered) answer.value = decode(r.answer);
    done(answer);
  });
}

// No answer is decoded here: None means that the bytes went and the hold passed, not that the
// module confirmed the command.
void hold(Session& session, std::vector<std::uint8_t> body, int holdMs, std::function<void(Failure)> done) {
  link::Request request;
  request.body = std::move(body);
  request.holdMs = holdMs;
  session.queue.submit(std::move(request), [done = std::move(done)](const link::Result& r) { done(failureOf(r)); });
}

}  // namespace

void readVersion(Session& session, std::function<void(const Answer<Text>&)> done) {
  readOnce<Text>(session, config::versionRead(), [](const link::Frame& frame) {
    Text version;
    for (std::size_t i = 0; i < VersionLength; ++i) version.push_back(config::shownVersionChar(frame[link::PayloadIndex + i]));
    return version;
  }, std::move(done));
}

// Kept apart from the conversion to volts so that repeated readings can work on the raw bytes.
void readAnalogBytes(Session& session, std::function<void(const Answer<AnalogBytes>&)> done) {
  readOnce<AnalogBytes>(session, config::analogRead(), [](const link::Frame& frame) {
    AnalogBytes raw;
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = frame[link::PayloadIndex + i];
    return raw;
  }, std::move(done));
}

// A raw byte of 128 stands for 128 × 10 / 256 = 5.0 V.
std::array<Text, 4> analogVolts(const AnalogBytes& raw) {
  std::array<Text, 4> volts;
  for (std::size_t i = 0; i < volts.size(); ++i) volts[i] = link::voltsFromByte(raw[i]);
  return volts;
}

// Goes through readAnalogBytes, so its timing and failures are the same; only the value is
// converted, and only when there is one.
void readAnalogInputs(Session& session, std::function<void(const Answer<std::array<Text, 4>>&)> done) {
  readAnalogBytes(session, [done = std::move(done)](const Answer<AnalogBytes>& raw) {
    Answer<std::array<Text, 4>> answer;
    answer.failure = raw.failure;
    if (raw.value) answer.value = analogVolts(*raw.value);
    done(answer);
  });
}

namespace {

// The high byte comes first: 0x00 0x41 gives 0x0041, the letter A. Both index and index + 1 must
// lie inside the frame.
char16_t codeUnitAt(const link::Frame& frame, std::size_t index) {
  return static_cast<char16_t>(frame[index] << 8 | frame[index + 1]);
}

}  // namespace

void readPassword(Session& session, std::function<void(const Answer<Text>&)> done) {
  readOnce<Text>(session, config::passwordRead(), [](const link::Frame& frame) {
    // Each character takes two bytes, so the second starts at payload offset 2.
    return config::shownPassword(codeUnitAt(frame, link::PayloadIndex), codeUnitAt(frame, link::PayloadIndex + 2));
  }, std::move(done));
}

// The text needs at least two characters; later ones are not sent. Each is split high byte first,
// the order readPassword puts together again: A goes out as 0x00 0x41.
void writePassword(Session& session, const Text& password, std::function<void(Failure)> done) {
  const char16_t first = password.at(0), second = password.at(1);
  hold(session,
       {link::PWS, link::OpSet, static_cast<std::uint8_t>(first >> 8), static_cast<std::uint8_t>(first & 0xFF),
        static_cast<std::uint8_t>(second >> 8), static_cast<std::uint8_t>(second & 0xFF)},
       PasswordHoldMs, std::move(done));
}

// The relay's digit, then "_" for on or "Q" for off, in place of the op byte.
void switchRelay(Session& session, int relay, bool on, std::function<void(Failure)> done) {
  // Relay 2 switched on sends the characters 2 and _ after the command byte. The sum makes a
  // single digit, so relay must stay below 10.
  hold(session, {link::Relay, static_cast<std::uint8_t>('0' + relay), static_cast<std::uint8_t>(on ? '_' : 'Q')},
       RelayHoldMs, std::move(done));
}

// The command is a single byte without payload; the long hold keeps later requests off the line
// meanwhile.
void restoreFactorySettings(Session& session, std::function<void(Failure)> done) {
  hold(session, {link::FactoryReset}, FactoryResetHoldMs, std::move(done));
}

}  // namespace rx::module
