#pragma once
// The channel table's columns as both windows lay the grid out: enable, level (list or
// field), its "V", relay, numbers 5..1, message.

#include "config/channel_rows.h"

namespace rx::channels::grid {

inline constexpr int EnabledColumn = 0;
inline constexpr int LevelColumn = 1;
inline constexpr int UnitColumn = 2;
inline constexpr int RelayColumn = 3;
inline constexpr int FirstNumberColumn = 4;
inline constexpr int MessageColumn = FirstNumberColumn + config::NumberCount;

}  // namespace rx::channels::grid
