// The alarm channel table read from the module into an empty table, edited on screen,
// written back and read again.
#include <QLineEdit>
#include <QTest>

#include "tests/e2e/channel_page.h"
#include "tests/e2e/channel_states.h"
#include "tests/e2e/operator.h"
#include "tests/e2e/table_lines.h"

namespace rx::e2e {
namespace {

using ChannelsTest = ChannelPage;

TEST_F(ChannelsTest, QueryAllFillsAnEmptyTableWithWhatTheModuleHolds) {
  const sim::ModuleState state = variedChannels();
  connectTo(state);
  EXPECT_EQ(field("alarmCountField").text(), "");

  queryAll();
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(state)));
  // One read a step, none sent twice.
  const Traffic t = traffic();
  EXPECT_EQ(t.requests().size(), 1u + 27u);
  EXPECT_EQ(t.requests(4, 3).size(), 12u);
  EXPECT_EQ(t.requests(5, 3).size(), 12u);
  EXPECT_TRUE(tool.channels.markedFieldNames().empty());
}

TEST_F(ChannelsTest, EveryKindOfFieldChangedOnScreenReachesTheModuleAndComesBackAfterANewQuery) {
  const sim::ModuleState before = variedChannels();
  connectTo(before);
  queryAll();
  ASSERT_TRUE(sameTable(shownTable(views.main()), tableOf(before)));

  const sim::ModuleState after = editEveryKind(before);
  setAll();
  EXPECT_TRUE(QTest::qWaitFor([&] { return module().state() == after; }, SequenceMs));
  EXPECT_TRUE(sameTable(tableOf(module().state()), tableOf(after))) << "in the module";
  EXPECT_TRUE(tool.channels.markedFieldNames().empty());

  queryAll();
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(after)));
}

// A set-all that sent no window coefficient leaves 5 ms before the next run's first
// step; that step must still reach the module apart from the count and interval sent
// at the click, or the module takes the two writes for one frame.
TEST_F(ChannelsTest, ASetAllRightAfterOneWithoutCoefficientStillWritesItsFirstTwoGroupsApart) {
  const sim::ModuleState before = variedChannels();
  connectTo(before);
  queryAll();
  sim::ModuleState after = before;
  retype(field("alarmCountField"), "9");
  after.alarmCount = 9;
  setAll();
  ASSERT_TRUE(QTest::qWaitFor([&] { return module().state() == after; }, SequenceMs));

  retype(field("alarmIntervalField"), "60");
  after.alarmIntervalMinutes = 60;
  retype(field("messageField", 0), "首条");
  after.channels[0].message = u"首条";
  setAll();
  EXPECT_TRUE(QTest::qWaitFor([&] { return module().state() == after; }, SequenceMs));
  EXPECT_TRUE(sameTable(tableOf(module().state()), tableOf(after))) << "in the module";
}

}  // namespace
}  // namespace rx::e2e
