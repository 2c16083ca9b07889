#pragma once
// A text colour is a 24-bit colour reference: red in the low byte, green, then blue.
// In the channel table and the number fields it is also the change mark.

#include <cstdint>

namespace rx {

using Colour = std::uint32_t;

inline constexpr Colour ChangedColour = 255;   // pure red: the operator changed the field
inline constexpr Colour UnchangedColour = 15;  // near black: unchanged
// What a control shows before anyone sets a colour; only ChangedColour counts as changed.
inline constexpr Colour DefaultTextColour = 0x80000008;

}  // namespace rx
