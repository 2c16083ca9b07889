// The traffic log window open through a query-all: it stays usable while the sequence
// runs, and shows every frame of the exchange with its meaning.
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "qt/traffic_model.h"
#include "tests/e2e/channel_page.h"
#include "tests/e2e/channel_states.h"
#include "traffic/describe.h"
#include "traffic/trace_line.h"

namespace rx::e2e {
namespace {

using TrafficLogTest = ChannelPage;

TEST_F(TrafficLogTest, QueryAllShowsEveryFrameWithItsMeaningWhileTheWindowStaysUsable) {
  connectTo(variedChannels());
  qt::TrafficWindow& window = views.traffic().window();
  QTest::mouseClick(named<QPushButton>("trafficLogButton"), Qt::LeftButton);
  ASSERT_TRUE(window.isVisible());

  bool usableWhileRunning = false;
  // queryAll below runs the event loop, so this fires in the middle of the sequence, half a second
  // in. A locked main window proves that the query is still running when the log window and its
  // button are checked.
  QTimer::singleShot(500, &window, [&] {
    usableWhileRunning = !unlocked() && window.isEnabled() && named<QPushButton>("trafficLogButton")->isEnabled();
  });
  queryAll();
  EXPECT_TRUE(usableWhileRunning);

  qt::TrafficModel& rows = window.model();
  // Takes in the frames still waiting, so that the row count is complete before it is compared
  // with the simulator's log.
  rows.takeInNewFrames();
  const Traffic line = traffic();
  // A fatal check, because the loop uses each row number as an index into the simulator's frames
  // as well.
  ASSERT_EQ(rows.rowCount(), static_cast<int>(line.frames.size()));
  std::vector<std::string> meanings;
  for (int row = 0; row < rows.rowCount(); ++row) {
    const traffic::FrameRecord& frame = *rows.frameAt(row);
    const LoggedFrame& seen = line.frames[static_cast<std::size_t>(row)];
    // Both sides must agree on order, direction and bytes: row n of the window is line n of the
    // simulator's log, and a sent frame is one the simulator received.
    EXPECT_EQ(frame.direction == traffic::Direction::Sent, seen.fromTool) << row;
    EXPECT_EQ(Bytes(frame.frame().begin(), frame.frame().end()), seen.bytes) << row;
    EXPECT_TRUE(traffic::frameNote(frame).empty()) << row;
    meanings.push_back(utf8(traffic::describeFrame(frame)));
  }
  const auto shown = [&meanings](const std::string& meaning) {
    return std::find(meanings.begin(), meanings.end(), meaning) != meanings.end();
  };
  EXPECT_TRUE(shown("Alarm 次数 7, 间隔 30"));
  EXPECT_TRUE(shown("AlarmMsg 查询 通道5"));
  EXPECT_TRUE(shown("AlarmMsg 通道5: 短信报警模块设置"));
  EXPECT_TRUE(shown("MsgSend 通道3: 启用, 继电器3, 号码 1 2 3 4 5"));
  EXPECT_TRUE(shown("MsgV DI1高 DI2低 DI3高 DI4低, AI1高 0.1 V, AI2高 3.9 V, AI3高 8.0 V, AI4高 9.9 V, "
                    "AI1低 1.0 V, AI2低 0.0 V, AI3低 3.0 V, AI4低 5.0 V"));
  EXPECT_TRUE(shown("WndCft 窗口系数 1.0 V"));
}

}  // namespace
}  // namespace rx::e2e
