#include "platform/local_time.h"

#include <chrono>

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
  const sys_days day = year_month_day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                                      std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  const sys_seconds asUtc = day + hours{local.tm_hour} + minutes{local.tm_min} + std::chrono::seconds{local.tm_sec};
  return static_cast<long>(asUtc.time_since_epoch().count() - static_cast<long long>(seconds));
}

}  // namespace rx
