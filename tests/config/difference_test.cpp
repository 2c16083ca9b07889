// Two configurations compared field by field.
#include "config/difference.h"

#include <gtest/gtest.h>

namespace rx::test {
namespace {

using config::Configuration;
using config::Field;
using config::FieldDifference;

// Fields that are unknown on both sides count as equal, just like known fields with the same
// value, so two default configurations give an empty list.
TEST(Difference, EqualConfigurationsHaveNone) {
  Configuration a;
  a.channels[5].thresholdTenths = 80;
  a.alarmNumbers[0] = "13500000000";
  EXPECT_TRUE(config::difference(a, a).empty());
  EXPECT_TRUE(config::difference(Configuration(), Configuration()).empty());
}

// The assignments jump between channels and sides; the list must still come back channel by
// channel, followed by the alarm settings and then the alarm numbers.
TEST(Difference, EachFieldNamedAndShownInTheScreensOrder) {
  Configuration file, module;
  file.channels[5].thresholdTenths = 80;
  module.channels[5].thresholdTenths = 75;
  file.channels[0].level = config::Level::High;
  module.channels[0].level = config::Level::Low;
  file.channels[0].message = u"";  // known empty differs from unknown
  // Bit 0 stands for number 1, so 0b00100 holds number 3 and 0b00110 holds numbers 2 and 3. Number
  // 3 agrees, so only number 2 is expected, with index 1.
  file.channels[2].numbers = config::NumberSet(0b00100);
  module.channels[2].numbers = config::NumberSet(0b00110);
  file.channels[2].relay = 0;
  module.channels[2].relay = 3;
  // Set in the module only, so the file's side is unknown and shows as （空）.
  module.channels[11].enabled = true;
  file.alarmCount = 3;
  file.alarmIntervalMinutes = 5;
  module.alarmIntervalMinutes = 6;
  file.windowCoefficientTenths = 5;
  module.alarmNumbers[1] = "13500000001";

  const std::vector<FieldDifference> expected = {
      {{Field::Level, 0}, u"DI1 报警电平", u"高", u"低"},
      {{Field::Message, 0}, u"DI1 报警信息", u"“”", u"（空）"},
      {{Field::Relay, 2}, u"DI3 报警继电器", u"无", u"继电器3"},
      {{Field::Number, 2, 1}, u"DI3 号码2", u"未选中", u"选中"},
      {{Field::Threshold, 5}, u"AI2高 报警电平", u"8.0 V", u"7.5 V"},
      {{Field::Enabled, 11}, u"AI4低 通道有效", u"（空）", u"选中"},
      {{Field::AlarmCount}, u"报警次数", u"3", u"（空）"},
      {{Field::AlarmInterval}, u"报警时间间隔", u"5 min", u"6 min"},
      {{Field::WindowCoefficient}, u"窗口系数", u"0.5 V", u"（空）"},
      {{Field::AlarmNumber, -1, 1}, u"号码2", u"（空）", u"13500000001"},
  };
  EXPECT_EQ(config::difference(file, module), expected);
}

TEST(Difference, AnUnknownNumberSetDiffersInEachBox) {
  // The set is unknown in a but known and empty in b. That gives one entry for each of the five
  // boxes, not one for the set.
  Configuration a, b;
  b.channels[4].numbers = config::NumberSet();
  const std::vector<FieldDifference> found = config::difference(a, b);
  ASSERT_EQ(found.size(), 5u);
  EXPECT_EQ(found[0].name, u"AI1高 号码1");
  EXPECT_EQ(found[4].name, u"AI1高 号码5");
  EXPECT_EQ(found[4].inB, u"未选中");
}

}  // namespace
}  // namespace rx::test
