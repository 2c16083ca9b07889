// Modules whose answers never arrive or cannot be read: the connect gives up after its
// resends with the time-out message, and the port window stays as it was.
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "tests/e2e/tool_on_line.h"

namespace rx::e2e {
namespace {

struct Unreadable {
  const char* name;
  sim::FaultOptions faults;
  std::size_t answersSent;  // by the module, to the seven requests
};

void PrintTo(const Unreadable& u, std::ostream* os) { *os << u.name; }

struct HandshakeFaultTest : ToolOnLine, ::testing::WithParamInterface<Unreadable> {};

// Expected: 7 requests 800 ms apart, then "请确认连接的端口是否正确，模块是否进入正常工作模式？"
// 5 s after OK with the progress dialog already hidden; the port window stays usable.
TEST_P(HandshakeFaultTest, NoAnswerTheToolCanReadEndsInTheTimeOutMessageAfterSevenRequests) {
  start(GetParam().faults);
  pressConnect();
  QElapsedTimer sinceOk;
  sinceOk.start();
  boxes.expect(u"请确认连接的端口是否正确，模块是否进入正常工作模式？", IdOk, [&] {
    EXPECT_GE(sinceOk.elapsed(), 4900);
    EXPECT_FALSE(views.wait().isVisible());
  });
  ASSERT_TRUE(QTest::qWaitFor([this] { return boxes.allAnswered(); }, 10000)) << "no time-out message";

  QTest::qWait(1000);  // the resends have stopped
  const Traffic t = traffic();
  EXPECT_EQ(t.requests(3, 3).size(), 7u);
  EXPECT_EQ(t.replies().size(), GetParam().answersSent);
  EXPECT_FALSE(tool.windows.session.linked);
  EXPECT_FALSE(views.main().isVisible());
  EXPECT_TRUE(views.portWindow().isVisible());
  EXPECT_TRUE(views.portWindow().findChild<QPushButton*>("connectButton")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Modules, HandshakeFaultTest,
                         ::testing::Values(
                             // Nothing comes back.
                             Unreadable{"Silent", {.silent = true}, 0},
                             // Five bytes 0xAA lead each answer: no preamble at index 0.
                             Unreadable{"GarbageBeforeEachAnswer", {.garbage = 5}, 7},
                             // Each answer carries 1 at byte 9, which the tool ignores.
                             Unreadable{"OpByte1InEachAnswer", {.op1 = true}, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx::e2e
