// The handshake on the line: the Alarm query on OK, sent again every 800 ms until the
// module answers or 5 s have passed.
#include <gtest/gtest.h>

#include "link/frame.h"
#include "tests/wire/wire_bench.h"

namespace rx::test::wire {
namespace {

// Plays the tool's connecting against a fake port, with runTo moving the time and the bytes sent
// compared with a table of times since the button press. One test has the port answer a chosen
// query and checks when the main window appears; the other leaves it silent until the timeout box.
// Boxes get their answers before the step that shows them.
const Text TimeoutPrompt = u"请确认连接的端口是否正确，模块是否进入正常工作模式？";
constexpr std::int64_t ReplyDelayMs = 40;

struct HandshakeBench : WireBench {
  HandshakeBench() { tool.start(); }

  // OK in the normal-mode box: the handshake starts.
  void connectWithOk() {
    fake.boxes.expect(NormalModePrompt, IdOk);
    press(tool.windows.portWindow.connectButton);
  }
};

TEST(WireHandshake, AnAnsweringModuleGetsTheQueryUntilItsAnswerIsHandled) {
  struct Case {
    const char* name;
    int answeredSend;  // from 1
    Table wire;
    std::int64_t mainShownAt;  // the answer, then the frame gap
  };
  // The main window is due at the answered send, plus the reply delay, plus the 100 ms gap: 0 + 40
  // + 100 = 140, and 1600 + 40 + 100 = 1740.
  const Case cases[] = {
      {"the first send answered", 1, {{0, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"}}, 140},
      {"the third send answered",
       3,
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
        {800, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
        {1600, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"}},
       1740},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandshakeBench bench;
    int sends = 0;
    bench.fake.port.respond(
        [&](const Bytes&) -> std::optional<Bytes> {
          if (++sends != c.answeredSend) return std::nullopt;
          return replyFrame(link::Alarm, {3, 5});
        },
        ReplyDelayMs);
    bench.connectWithOk();
    // One millisecond short and then on time, which pins the moment exactly.
    bench.runTo(c.mainShownAt - 1);
    EXPECT_FALSE(bench.main.visible());
    bench.runTo(c.mainShownAt);
    EXPECT_TRUE(bench.main.visible());
    // Well past the 5 s limit, so a query sent again after the answer would show up as an extra
    // row.
    bench.runTo(20'000);
    EXPECT_TRUE(sameTable(c.wire, bench.wire()));
  }
}

TEST(WireHandshake, ASilentModuleGetsSevenQueriesThenTheTimeOutAndNothingMore) {
  HandshakeBench bench;
  bench.connectWithOk();
  // Stays -1 if the box never shows, so the comparison with 5000 fails.
  std::int64_t timeoutShownAt = -1;
  bench.fake.boxes.expect(TimeoutPrompt, IdOk, [&] { timeoutShownAt = bench.sincePress(); });
  bench.runTo(20'000);
  // Sends at 0 to 4800 make seven; an eighth would be due at 5600, after the handshake has given
  // up.
  const Table expected{
      {0, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},    {800, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
      {1600, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"}, {2400, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
      {3200, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"}, {4000, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
      {4800, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
  };
  EXPECT_TRUE(sameTable(expected, bench.wire()));
  EXPECT_EQ(timeoutShownAt, 5000);
  EXPECT_TRUE(bench.tool.windows.portWindow.visible());
  EXPECT_FALSE(bench.main.visible());
}

}  // namespace
}  // namespace rx::test::wire
