// The line itself goes away: closed by the module in the middle of a query-all or a
// set-all, or the port unplugged while the tool is idle. The tool must say so at once,
// keep the changes that did not reach the module, stay usable without spinning, and
// connect again once a module is back.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/e2e/channel_page.h"
#include "tests/e2e/channel_states.h"
#include "tests/e2e/operator.h"

namespace rx::e2e {
namespace {

constexpr char16_t LineLost[] = u"与串口的连接已断开";
constexpr char16_t Reconnect[] = u"请点“设置串口”重新连接！";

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

// Expected: the query stops as the line goes, says so and gives the window back, the
// tool serving its events all along; re-selecting the port and connecting to a module
// that is back works.
TEST_F(LineFaultTest, LineClosedDuringQueryAllTheQueryStopsWithTheLossMessageAndANewConnectWorks) {
  // The handshake and nine reads are answered.
  connectTo(variedChannels(), {.closeAfter = 10});
  boxes.expectAround(LineLost, Reconnect);
  click(*named<QPushButton>("queryAllButton"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return module().lineClosed(); }, 5000));
  expectResponsiveAndIdle(3000);
  ASSERT_TRUE(waitUnlocked(5000)) << "the query never gave up";
  EXPECT_TRUE(boxes.allAnswered());
  EXPECT_FALSE(views.wait().isVisible());
  EXPECT_EQ(field("alarmCountField").text(), "7") << "what came before the break stays";

  connectAgain();
}

// Expected: the port tells once that the line is gone, with the system's reason, and
// is closed by then; the set-all stops and names the messages it did not write, which
// keep their marks; the window's close button is refused while the set-all runs, and
// asks again once the window is given back. After a new connect the set-all writes
// what is left, and only that.
TEST_F(LineFaultTest, LineClosedDuringASetAllWhatIsLeftStaysMarkedAndANewConnectWritesIt) {
  connectTo(sim::factoryDefaults(), {.closeAfter = 3});  // the handshake and two writes
  std::vector<Text> failures;
  services.port.failed.connect([&failures](const Text& reason) { failures.push_back(reason); });
  type(field("alarmCountField"), "7");
  for (int i = 0; i < 4; ++i) type(field("messageField", i), QStringLiteral("m%1").arg(i + 1));
  boxes.expect(u"以下字段为空，将按默认值写入模块：报警时间间隔 (5 min) 是否继续？", IdYes);
  boxes.expectAround(LineLost, u"以下更改未写入模块：DI2 报警信息、DI3 报警信息、DI4 报警信息");
  click(*named<QPushButton>("setAllButton"));
  EXPECT_FALSE(views.main().close()) << "refused without a question while it writes";
  ASSERT_TRUE(QTest::qWaitFor([&failures] { return !failures.empty(); }, 5000));
  EXPECT_FALSE(services.port.portOpen());
  ASSERT_TRUE(waitUnlocked(SequenceMs));
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_FALSE(failures[0].empty());
  boxes.expect(u"确认退出", IdCancel);
  EXPECT_FALSE(views.main().close());
  EXPECT_TRUE(boxes.allAnswered());

  connectAgain();
  setAll();
  EXPECT_TRUE(boxes.allAnswered());
  const sim::ModuleState written = module().state();
  EXPECT_EQ(written.alarmCount, sim::factoryDefaults().alarmCount) << "the count reached the first module";
  EXPECT_EQ(written.channels[0].message, sim::factoryDefaults().channels[0].message);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(written.channels[i].message, u"m" + std::u16string(1, static_cast<char16_t>(u'1' + i))) << i;
}

// Expected: the tool says the line is lost, keeps serving its events without spinning,
// a request meanwhile says so and sends nothing, and re-selecting the port and
// connecting once the module is back works.
TEST_F(LineFaultTest, PortUnpluggedWhileIdleTheToolSaysSoStaysUsableAndConnectsOnceItIsBack) {
  connectTo(sim::factoryDefaults());
  boxes.expectAround(LineLost, Reconnect);
  unplug();
  expectResponsiveAndIdle(3000);
  EXPECT_TRUE(boxes.allAnswered());
  boxes.expect(u"与串口的连接已断开，请点“设置串口”重新连接！");
  click(*button("查询版本"));
  QTest::qWait(500);
  EXPECT_EQ(accessible<QLineEdit>("版本号")->text(), "");
  EXPECT_TRUE(waitUnlocked(1000));

  connectAgain();
}

}  // namespace
}  // namespace rx::e2e
