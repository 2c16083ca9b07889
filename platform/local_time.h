#pragma once
// The local calendar time of a moment and its offset from UTC, on any system's C library.

#include <ctime>

namespace rx {

std::tm localTime(std::time_t seconds);
// Seconds east of UTC of `local`, the local time of `seconds`.
long utcOffsetSeconds(const std::tm& local, std::time_t seconds);

}  // namespace rx
