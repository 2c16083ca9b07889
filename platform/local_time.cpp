/*
 * Turns a moment into ISO 8601 local time. localTime splits it into calendar fields,
 * utcOffsetSeconds recovers the offset by comparing those fields with the moment, and isoTime
 * prints both.
 */
#include "platform/local_time.h"

#include <cstdio>

namespace rx {

std::tm localTime(std::time_t seconds) {
  std::tm local{};
  // The reentrant form is localtime_r in POSIX and localtime_s, arguments swapped, in
  // Windows' C library.
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  return local;
}

long utcOffsetSeconds(const std::tm& local, std::time_t seconds) {
  // The local fields read as if they were UTC, less the moment itself.
  using namespace std::chrono;
  // A tm counts years from 1900 and months from 0, hence the additions.
  const sys_days day = year_month_day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                                      std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  const sys_seconds asUtc = day + hours{local.tm_hour} + minutes{local.tm_min} + std::chrono::seconds{local.tm_sec};
  // Local 08:00 on 1 January 1970 for moment 0 gives 28800, which is +08:00.
  return static_cast<long>(asUtc.time_since_epoch().count() - static_cast<long long>(seconds));
}

std::string isoTime(const std::tm& local, long offsetSeconds, std::optional<int> milliseconds) {
  char fraction[16] = "";
  if (milliseconds) std::snprintf(fraction, sizeof fraction, ".%03d", *milliseconds % 1000);
  char text[96];
  // The sign is printed apart, so the division works on the magnitude: -12600 gives 210 minutes,
  // printed as -03:30.
  const long minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%s%c%02ld:%02ld", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, fraction, offsetSeconds < 0 ? '-' : '+',
                minutes / 60, minutes % 60);
  return text;
}

std::string isoLocalTime(std::chrono::system_clock::time_point when, bool withMilliseconds) {
  // floor rounds towards the past, so the milliseconds stay within 0 to 999 before 1970 too: -250
  // ms becomes second -1 and 750 ms.
  const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(when.time_since_epoch());
  const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  const std::time_t moment = static_cast<std::time_t>(seconds.count());
  const std::tm local = localTime(moment);
  std::optional<int> milliseconds;
  if (withMilliseconds) milliseconds = static_cast<int>((sinceEpoch - seconds).count());
  return isoTime(local, utcOffsetSeconds(local, moment), milliseconds);
}

}  // namespace rx
