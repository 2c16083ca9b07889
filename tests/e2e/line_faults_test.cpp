// The line itself goes away: closed by the module in the middle of a query-all or a
// set-all, or the port unplugged while the tool is idle. The tool must say so at once,
// keep the changes that did not reach the module, stay usable without spinning, and
// connect again once a module is back.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/e2e/channel_page.h"
#include "tests/e2e/channel_states.h"
#include "tests/e2e/table_lines.h"
#include "tests/e2e/operator.h"
#include "sim/state_file.h"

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
  void connectAgain(const sim::ModuleState& state = sim::factoryDefaults()) {
    plugIn({}, state);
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
// keep their marks, DI1's with them: its write was on the line when it went, so nobody
// knows it arrived. The window's close button is refused while the set-all runs, and
// asks again once the window is given back. After a new connect the set-all writes
// what is left, and only that.
TEST_F(LineFaultTest, LineClosedDuringASetAllWhatIsLeftStaysMarkedAndANewConnectWritesIt) {
  connectTo(sim::factoryDefaults(), {.closeAfter = 3});  // the handshake and two writes
  std::vector<Text> failures;
  services.port.failed.connect([&failures](const Text& reason) { failures.push_back(reason); });
  type(field("alarmCountField"), "7");
  for (int i = 0; i < 4; ++i) type(field("messageField", i), QStringLiteral("m%1").arg(i + 1));
  boxes.expect(u"以下字段未从模块读取或为空，将按括号中的值写入模块：报警时间间隔 (5 min) 是否继续？", IdYes);
  boxes.expectAround(LineLost, u"以下更改未写入模块：DI1 报警信息、DI2 报警信息、DI3 报警信息、DI4 报警信息");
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
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(written.channels[i].message, u"m" + std::u16string(1, static_cast<char16_t>(u'1' + i))) << i;
}

// The set-all's question after a query-all cut short: the levels and thresholds but
// AI1高's, and every enable box but DI1's, none of them read or touched.
Text defaultsQuestion() {
  const char16_t* rows[] = {u"DI1",  u"DI2",  u"DI3",  u"DI4",  u"AI1高", u"AI2高",
                            u"AI3高", u"AI4高", u"AI1低", u"AI2低", u"AI3低", u"AI4低"};
  std::vector<Text> unknown;
  for (int i = 0; i < 4; ++i) unknown.push_back(Text(rows[i]) + u" 报警电平 (高)");
  for (int i = 5; i < 12; ++i) unknown.push_back(Text(rows[i]) + u" 报警电平 (0.0 V)");
  for (int i = 1; i < 12; ++i) unknown.push_back(Text(rows[i]) + u" 通道有效 (未选中)");
  Text question = u"以下字段未从模块读取或为空，将按括号中的值写入模块：";
  for (std::size_t k = 0; k < unknown.size(); ++k) question += (k > 0 ? u"、" : u"") + unknown[k];
  return question + u" 是否继续？";
}

// Expected: a query-all the line cut short leaves blank fields nobody read; a set-all
// onto the next module first names those it would write with their defaults. No sends
// nothing and the module keeps what it holds; Yes writes as ever, defaults included.
TEST_F(LineFaultTest, QueryAllCutShortTheSetAllNamesTheDefaultsItWouldWriteFirst) {
  const sim::ModuleState held = variedChannels();
  // The handshake, a whole query-all, then the next one's count and first four messages.
  connectTo(held, {.closeAfter = 1 + 27 + 5});
  pressAndWaitFor(button("查  询"), SequenceMs);
  boxes.expectAround(LineLost, Reconnect);
  pressAndWaitFor(button("查  询"), SequenceMs);
  EXPECT_TRUE(boxes.allAnswered());
  connectAgain(held);

  const std::size_t requestsBefore = traffic().requests().size();
  tick(*accessible<QCheckBox>("DI1 通道有效"));
  retype(*accessible<QLineEdit>("AI1高 报警电平"), "4.5");
  boxes.expect(defaultsQuestion(), IdNo);
  click(*button("设  置"));
  QTest::qWait(1000);
  EXPECT_TRUE(boxes.allAnswered());
  EXPECT_TRUE(unlocked());
  EXPECT_EQ(traffic().requests().size(), requestsBefore) << "No sent something";
  EXPECT_EQ(sim::readStateFile(stateFile()), held);

  boxes.expect(defaultsQuestion(), IdYes);
  pressAndWaitFor(button("设  置"), SequenceMs);
  sim::ModuleState written = held;
  written.thresholds = {115, 0, 0, 0, 0, 0, 0, 0};  // 4.5 V
  written.diLevels = 0x0F;
  for (std::size_t i = 0; i < written.channels.size(); ++i) written.channels[i].enabled = i == 0;
  EXPECT_TRUE(QTest::qWaitFor([&] { return sim::readStateFile(stateFile()) == written; }, 3000));
  EXPECT_TRUE(sameTable(tableOf(sim::readStateFile(stateFile())), tableOf(written)));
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
