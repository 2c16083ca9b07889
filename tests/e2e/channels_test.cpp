// The alarm channel table read from the module into an empty table, edited on screen,
// written back and read again.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/e2e/channel_states.h"
#include "tests/e2e/operator.h"
#include "tests/e2e/table_lines.h"
#include "tests/e2e/tool_on_line.h"

namespace rx::e2e {
namespace {

constexpr int ChannelPage = 1;
constexpr int SequenceMs = 20000;  // 27 exchanges of about 0.25 s, with room for a busy machine

struct ChannelsTest : ToolOnLine {
  void connectTo(const sim::ModuleState& state) {
    start({}, state);
    connect();
    showPage(ChannelPage);
  }
  void pressAndWait(const char* objectName) {
    QPushButton* b = named<QPushButton>(objectName);
    ASSERT_NE(b, nullptr);
    click(*b);
    EXPECT_FALSE(unlocked()) << objectName << " locks the window";
    ASSERT_TRUE(waitUnlocked(SequenceMs)) << objectName << " never gave the window back";
    EXPECT_FALSE(views.wait().isVisible());
  }
  QLineEdit& field(int n) { return *named<QLineEdit>(QStringLiteral("Text%1").arg(n)); }
  QComboBox& list(const char* name, int i) { return *named<QComboBox>(QStringLiteral("%1(%2)").arg(name).arg(i)); }
  QCheckBox& box(const char* name, int i) { return *named<QCheckBox>(QStringLiteral("%1(%2)").arg(name).arg(i)); }
};

TEST_F(ChannelsTest, QueryAllFillsAnEmptyTableWithWhatTheModuleHolds) {
  const sim::ModuleState state = variedChannels();
  connectTo(state);
  EXPECT_EQ(field(27).text(), "");

  pressAndWait("Command16");
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(state)));
  // One read a step, in order, none sent twice.
  const Traffic t = traffic();
  EXPECT_EQ(t.requests().size(), 1u + 27u);
  EXPECT_EQ(t.requests(4, 3).size(), 12u);
  EXPECT_EQ(t.requests(5, 3).size(), 12u);
  for (const channels::MarkedField& f : tool.channels.markedFields()) EXPECT_FALSE(f.changed());
}

TEST_F(ChannelsTest, EveryKindOfFieldChangedOnScreenReachesTheModuleAndComesBackAfterANewQuery) {
  const sim::ModuleState before = variedChannels();
  connectTo(before);
  pressAndWait("Command16");
  ASSERT_TRUE(sameTable(shownTable(views.main()), tableOf(before)));

  sim::ModuleState after = before;
  retype(field(27), "12");
  after.alarmCount = 12;
  retype(field(28), "200");
  after.alarmIntervalMinutes = 200;
  retype(field(30), "1.5");
  after.windowCoefficient = 38;  // 1.5 V at 255 counts for 10 V
  retype(field(9), "7.5");       // AI3 high
  after.thresholds[2] = 192;     // 7.5 V at 256 counts for 10 V
  retype(field(14), "0.5");      // AI4 low
  after.thresholds[7] = 13;
  retype(field(15), "前门报警");
  after.channels[0].message = u"前门报警";
  retype(field(20), "ABCDEFGH");
  after.channels[5].message = u"ABCDEFGH";
  retype(field(26), "");
  after.channels[11].message = u"";
  pick(list("Combo1", 1), "高");
  pick(list("Combo1", 2), "低");
  after.diLevels = 0x03;
  pick(list("Combo2", 3), "继电器3");
  after.channels[3].relay = 3;
  tick(box("Check6", 0));
  after.channels[0].enabled = !before.channels[0].enabled;
  tick(box("Check6", 7));
  after.channels[7].enabled = !before.channels[7].enabled;
  tick(box("Check24", 5));  // number 3
  after.channels[5].numbers ^= 0x04;
  tick(box("Check22", 10));  // number 5
  after.channels[10].numbers ^= 0x10;

  pressAndWait("Command17");
  EXPECT_TRUE(QTest::qWaitFor([&] { return module().state() == after; }, SequenceMs));
  EXPECT_TRUE(sameTable(tableOf(module().state()), tableOf(after))) << "in the module";
  for (const channels::MarkedField& f : tool.channels.markedFields()) EXPECT_FALSE(f.changed());

  pressAndWait("Command16");
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(after)));
}

}  // namespace
}  // namespace rx::e2e
