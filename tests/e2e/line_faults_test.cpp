// The line itself goes away: closed by the module in the middle of a query-all, or the
// port unplugged while the tool is idle. The tool must stay usable, not spin, and
// connect again once a module is back.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/e2e/channel_page.h"
#include "tests/e2e/channel_states.h"
#include "tests/e2e/operator.h"

namespace rx::e2e {
namespace {

struct LineFaultTest : ChannelPage {
  // After a new connect the line works: the version query is answered.
  void expectVersionAnswered() {
    QLineEdit* version = accessible<QLineEdit>("版本号");
    ASSERT_NE(version, nullptr);
    click(*button("查询版本"));
    EXPECT_TRUE(QTest::qWaitFor([version] { return version->text() == "V1.0.3"; }, 3000))
        << version->text().toStdString();
  }
  void connectAgain() {
    plugIn();
    reselectPort();
    connect();
    showPage(ChannelPageIndex);
    expectVersionAnswered();
  }
};

// Expected: the reads after the break go nowhere; the query resends its step twice,
// then gives up with "无正确的返回信息，..." and gives the window back, the tool serving
// its events all along; re-selecting the port and connecting to a module that is back
// works.
TEST_F(LineFaultTest, LineClosedDuringQueryAllTheQueryGivesUpWithItsMessageAndANewConnectWorks) {
  // The handshake and nine reads are answered.
  connectTo(variedChannels(), {.closeAfter = 10});
  boxes.expect(u"无正确的返回信息，请确认连接及模块正确后，重新点“查询”按钮。", IdOk);
  click(*named<QPushButton>("Command16"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return module().lineClosed(); }, 5000));
  expectResponsiveAndIdle(3000);
  ASSERT_TRUE(waitUnlocked(5000)) << "the query never gave up";
  EXPECT_TRUE(boxes.allAnswered());
  EXPECT_FALSE(views.wait().isVisible());
  EXPECT_EQ(field(27).text(), "7") << "what came before the break stays";

  connectAgain();
}

// Expected: the port tells once that the line is gone, with the system's reason, and
// is closed by then; the window's close button is refused while the set-all runs, and
// asks again once the window is given back.
TEST_F(LineFaultTest, LineClosedDuringASetAllThePortTellsOnceAndTheCloseButtonWaits) {
  connectTo(sim::factoryDefaults(), {.closeAfter = 3});  // the handshake and two writes
  std::vector<Text> failures;
  services.port.failed.connect([&failures](const Text& reason) { failures.push_back(reason); });
  type(field(27), "7");
  for (int n = 15; n <= 18; ++n) type(field(n), QStringLiteral("m%1").arg(n - 14));
  click(*named<QPushButton>("Command17"));
  EXPECT_FALSE(views.main().close()) << "refused without a question while it writes";
  ASSERT_TRUE(QTest::qWaitFor([&failures] { return !failures.empty(); }, 5000));
  EXPECT_FALSE(services.port.portOpen());
  ASSERT_TRUE(waitUnlocked(SequenceMs));
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_FALSE(failures[0].empty());
  boxes.expect(u"确认退出", IdCancel);
  EXPECT_FALSE(views.main().close());
  EXPECT_TRUE(boxes.allAnswered());
}

// Expected: the tool notices nothing it must act on, keeps serving its events without
// spinning, a request meanwhile goes nowhere without harm, and re-selecting the port
// and connecting once the module is back works.
TEST_F(LineFaultTest, PortUnpluggedWhileIdleTheToolStaysUsableAndConnectsOnceItIsBack) {
  connectTo(sim::factoryDefaults());
  unplug();
  expectResponsiveAndIdle(3000);
  click(*button("查询版本"));
  QTest::qWait(500);
  EXPECT_EQ(accessible<QLineEdit>("版本号")->text(), "");
  EXPECT_TRUE(waitUnlocked(1000));

  connectAgain();
}

}  // namespace
}  // namespace rx::e2e
