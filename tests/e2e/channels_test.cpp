// The alarm channel table read from the module into an empty table, edited on screen,
// written back and read again.
#include <QLineEdit>
#include <QTest>

#include "tests/e2e/channel_page.h"
#include "tests/e2e/channel_states.h"
#include "tests/e2e/table_lines.h"

namespace rx::e2e {
namespace {

using ChannelsTest = ChannelPage;

TEST_F(ChannelsTest, QueryAllFillsAnEmptyTableWithWhatTheModuleHolds) {
  const sim::ModuleState state = variedChannels();
  connectTo(state);
  EXPECT_EQ(field(27).text(), "");

  queryAll();
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(state)));
  // One read a step, none sent twice.
  const Traffic t = traffic();
  EXPECT_EQ(t.requests().size(), 1u + 27u);
  EXPECT_EQ(t.requests(4, 3).size(), 12u);
  EXPECT_EQ(t.requests(5, 3).size(), 12u);
  for (const channels::MarkedField& f : tool.channels.markedFields()) EXPECT_FALSE(f.changed());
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
  for (const channels::MarkedField& f : tool.channels.markedFields()) EXPECT_FALSE(f.changed());

  queryAll();
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(after)));
}

}  // namespace
}  // namespace rx::e2e
