// The UTC offset of a local time, from its fields alone, where the C library
// keeps none.
#include "platform/local_time.h"

#include <gtest/gtest.h>

namespace rx::test {
namespace {

TEST(UtcOffset, IsTheLocalFieldsLessTheMoment) {
  constexpr std::time_t December14At4Utc = 1797220800;   // 2026-12-14 04:00:00 UTC
  constexpr std::time_t December31At23Utc = 1798758000;  // 2026-12-31 23:00:00 UTC
  const struct {
    std::time_t moment;
    int year, month, day, hour, minute;
    long offset;
  } cases[] = {
      {December14At4Utc, 2026, 12, 14, 12, 0, 8 * 3600},         // east, the same day
      {December14At4Utc, 2026, 12, 13, 23, 0, -5 * 3600},        // west, the day before
      {December14At4Utc, 2026, 12, 14, 9, 30, 5 * 3600 + 1800},  // half an hour
      {December14At4Utc, 2026, 12, 14, 4, 0, 0},
      {December31At23Utc, 2027, 1, 1, 1, 0, 2 * 3600},  // across the year's end
  };
  for (const auto& c : cases) {
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    EXPECT_EQ(utcOffsetSeconds(local, c.moment), c.offset) << c.year << "-" << c.month << "-" << c.day;
  }
}

}  // namespace
}  // namespace rx::test
