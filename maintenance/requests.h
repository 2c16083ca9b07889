#pragma once
// The maintenance requests that carry a payload.

#include "link/transmitter.h"
#include "platform/text.h"

namespace rx::maintenance {

// text holds the two password characters; each goes as its UTF-16 code unit, high
// byte first.
void SendPwsSet(link::Transmitter& tx, const Text& text);
// text is a relay digit followed by "_" (on) or "Q" (off), one byte a character.
void SendRelay(link::Transmitter& tx, const Text& text);

}  // namespace rx::maintenance
