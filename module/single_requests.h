#pragma once
// The maintenance requests: the firmware version and the analog inputs read, a relay
// switched, the factory settings restored.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "module/session.h"
#include "platform/text.h"

namespace rx::module {

template <class Value>
struct Answer {
  std::optional<Value> value;
  Failure failure = Failure::None;
};

// Six characters, as the window shows them.
void readVersion(Session& session, std::function<void(const Answer<Text>&)> done);
// The four inputs' raw bytes, AI1 first: b stands for b × 10 / 256 V.
using AnalogBytes = std::array<std::uint8_t, 4>;
void readAnalogBytes(Session& session, std::function<void(const Answer<AnalogBytes>&)> done);
// The four inputs in volts with one decimal, AI1 first.
std::array<Text, 4> analogVolts(const AnalogBytes& raw);
void readAnalogInputs(Session& session, std::function<void(const Answer<std::array<Text, 4>>&)> done);
// The password's two characters, as the window shows them.
void readPassword(Session& session, std::function<void(const Answer<Text>&)> done);
// Two characters, each its UTF-16 code unit; done once the request has held the line.
void writePassword(Session& session, const Text& password, std::function<void(Failure)> done);
// Relay 1..3 on or off; done once the request has held the line.
void switchRelay(Session& session, int relay, bool on, std::function<void(Failure)> done);
// done once the module has had its second to restore them.
void restoreFactorySettings(Session& session, std::function<void(Failure)> done);

// A single read is sent once and given as long as the handshake. It does not keep the
// line: the next request may go once the line is quiet, and the answer is still taken.
inline constexpr int SingleReadTimeoutMs = 5000;
inline constexpr int SingleReadHoldMs = 1;
inline constexpr int RelayHoldMs = 200;
inline constexpr int PasswordHoldMs = 200;
inline constexpr int FactoryResetHoldMs = 1000;

}  // namespace rx::module
