#pragma once
// The local calendar time of a moment and its offset from UTC, on any system's C library.

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

namespace rx {

std::tm localTime(std::time_t seconds);
// Seconds east of UTC of `local`, the local time of `seconds`.
long utcOffsetSeconds(const std::tm& local, std::time_t seconds);

// ISO 8601: "2026-12-14T10:40:09+08:00", or "2026-12-14T10:40:09.250+08:00" with the
// milliseconds.
std::string isoTime(const std::tm& local, long offsetSeconds, std::optional<int> milliseconds = std::nullopt);
std::string isoLocalTime(std::chrono::system_clock::time_point when, bool withMilliseconds = false);

}  // namespace rx
