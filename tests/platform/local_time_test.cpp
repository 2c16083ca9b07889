// The UTC offset of a local time, from its fields alone, where the C library keeps none.
#include "platform/local_time.h"

#include <gtest/gtest.h>

namespace rx::test {
namespace {

TEST(UtcOffset, IsTheLocalFieldsLessTheMoment) {
  // 2026-12-14 04:00:00 UTC
  constexpr std::time_t Moment = 1797220800;
  const struct {
    int year, month, day, hour, minute;
    long offset;
  } cases[] = {
      {2026, 12, 14, 12, 0, 8 * 3600},        // east, the same day
      {2026, 12, 13, 23, 0, -5 * 3600},       // west, the day before
      {2026, 12, 14, 9, 30, 5 * 3600 + 1800},  // half an hour
      {2026, 12, 14, 4, 0, 0},
  };
  for (const auto& c : cases) {
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    EXPECT_EQ(utcOffsetSeconds(local, Moment), c.offset) << c.hour << ":" << c.minute;
  }
}

TEST(UtcOffset, AcrossTheYearsEnd) {
  std::tm local{};
  local.tm_year = 2027 - 1900;
  local.tm_mon = 0;
  local.tm_mday = 1;
  local.tm_hour = 1;
  // 2026-12-31 23:00:00 UTC
  EXPECT_EQ(utcOffsetSeconds(local, 1798758000), 2 * 3600);
}

}  // namespace
}  // namespace rx::test
