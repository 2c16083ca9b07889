/*
 * Presses the reset button with the question box answered beforehand, then moves the virtual clock
 * through the one-second hold. No ends it at once; Yes sends the request, locks the tab and brings
 * the power-cycle box when the hold ends.
 */
#include "maintenance/factory_reset.h"

#include <gtest/gtest.h>

#include "tests/maintenance/maintenance_bench.h"

namespace rx::test {
namespace {

struct FactoryResetTest : MaintenanceBench, ::testing::Test {
  maintenance::FactoryReset& reset = maintenance.factoryReset;
};

TEST_F(FactoryResetTest, NoSendsNothingAndLocksNothing) {
  // The answer is queued before the press because the question comes up during it.
  fake.boxes.expect(u"是否将短信报警模块恢复出厂参数设置？", IdNo);
  reset.resetButton.press();
  expectBox(0, MbYesNo | MbExclamation, u"警告！");
  EXPECT_TRUE(fake.port.sent.empty());
  EXPECT_EQ(enabled(), AllEnabled);
  fake.clock.advance(5000);  // no reminder comes either
  EXPECT_EQ(fake.boxes.shown.size(), 1u);
}

TEST_F(FactoryResetTest, YesSendsLocksTheTabForASecondThenAsksForAPowerCycle) {
  fake.boxes.expect(u"是否将短信报警模块恢复出厂参数设置？", IdYes);
  reset.resetButton.press();
  ASSERT_EQ(fake.port.sent.size(), 1u);
  EXPECT_EQ(fake.port.sent[0].bytes, requestFrame({0x00}));
  EXPECT_EQ(fake.port.sent[0].bytes.size(), 9u);
  EXPECT_EQ(enabled(), TabLocked);

  // One millisecond short of the hold: the tab is still locked and the second box has not come.
  fake.clock.advance(999);
  EXPECT_EQ(enabled(), TabLocked);
  EXPECT_EQ(fake.boxes.shown.size(), 1u);

  // The check runs while the box is up, which proves the order of unlocking and asking.
  fake.boxes.expect(u"请重新给短信报警模块上电！", IdOk,
                    [this] { EXPECT_EQ(enabled(), AllEnabled) << "the tab is back before the box"; });
  fake.clock.advance(1);
  EXPECT_EQ(fake.boxes.shown.size(), 2u);
  expectBox(1, MbOk, AppTitle);

  fake.clock.advance(5000);  // one reminder only
  EXPECT_EQ(fake.boxes.shown.size(), 2u);
  EXPECT_EQ(fake.port.sent.size(), 1u);
}

}  // namespace
}  // namespace rx::test
