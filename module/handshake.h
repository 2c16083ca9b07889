#pragma once
// The connection's handshake: the count and interval read every 800 ms until the module
// answers, for 5 s at most. Whatever was on the line before is not an answer.

#include <functional>

#include "module/session.h"

namespace rx::module {

inline constexpr int HandshakeResendMs = 800;
inline constexpr int HandshakeTimeoutMs = 5000;

// done is told None once the module answered.
void handshake(Session& session, std::function<void(Failure)> done);

}  // namespace rx::module
