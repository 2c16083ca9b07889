/*
 * Formats the local time by the user's regional settings, and counts milliseconds on a clock that
 * setting the time does not move.
 */
#include "win32/system_clock.h"

#include <windows.h>

namespace rx::win32 {
namespace {

template <typename Format>
Text formatted(Format format) {
  wchar_t buffer[128];
  // The length includes the terminator: "9:05:00" returns 8 and keeps 7 characters. A failure
  // returns 0.
  const int length = format(buffer, static_cast<int>(std::size(buffer)));
  return length > 0 ? Text(buffer, buffer + length - 1) : Text();  // without the terminator
}

}  // namespace

Text SystemClock::nowText() {
  // Read once for both halves, so midnight cannot fall between date and time.
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return formatted([&](wchar_t* out, int size) {
           return ::GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, out, size, nullptr);
         }) +
         u' ' + formatted([&](wchar_t* out, int size) {
           return ::GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &now, nullptr, out, size);
         });
}

std::chrono::milliseconds SystemClock::elapsed() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace rx::win32
