// "查  询" on the line: 27 reads, each 5 ms after the answer to the one before has been
// handled (the frame gap after its last byte); an answer missing for 1600 ms has its read
// sent again, three sends at most.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "channels/channel_table.h"
#include "link/frame.h"
#include "tests/wire/wire_bench.h"

namespace rx::test::wire {
namespace {

constexpr std::int64_t ReplyDelayMs = 20;
const Text GiveUpPrompt = u"无正确的返回信息，请确认连接及模块正确后，重新点“查询”按钮。";

// The module's answer to a read: values no field rule refuses.
Bytes answerTo(const Bytes& request) {
  const std::uint8_t command = request[link::CommandIndex];
  switch (command) {
    case link::Alarm:
      return replyFrame(command, {3, 5});
    case link::AlarmMsg:
      return replyFrame(command, {request[link::PayloadIndex]});  // an empty message
    case link::MsgSend:
      return replyFrame(command, {request[link::PayloadIndex], 0x80});
    case link::MsgV:
      return replyFrame(command, {0x0F, 0, 0, 0, 0, 0, 0, 0, 0});
    default:
      return replyFrame(command, {26});
  }
}

struct QueryAllBench : WireBench {
  QueryAllBench() { connect(); }

  // How late the module answers a send of a read (by the read's bytes, and which of its
  // sends, from 1), or nothing for no answer.
  using Answering = std::function<std::optional<std::int64_t>(const std::string& read, int send)>;
  void module(Answering answering = {}) {
    fake.port.respond(
        [this, answering](const Bytes& request) -> std::optional<Bytes> {
          const std::string read = hex(request);
          const int send = ++sends_[read];
          const std::optional<std::int64_t> delay = answering ? answering(read, send) : ReplyDelayMs;
          if (delay) fake.port.feedAt(fake.clock.now() + *delay, answerTo(request));
          return std::nullopt;
        },
        0);
  }

  Button& queryAllButton() { return tool.channels.queryAllButton; }

 private:
  std::map<std::string, int> sends_;
};

// Each exchange: the answer 20 ms after the read, the 100 ms frame gap, the 5 ms step.
TEST(WireQueryAll, AModuleAnsweringEveryReadGetsTheReads125MsApart) {
  QueryAllBench bench;
  bench.module();
  bench.press(bench.queryAllButton());
  bench.runTo(20'000);
  const Table expected{
      {0, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
      {125, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 31"},
      {250, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 32"},
      {375, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 33"},
      {500, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 34"},
      {625, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 35"},
      {750, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 36"},
      {875, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 37"},
      {1000, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 38"},
      {1125, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 39"},
      {1250, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 41"},
      {1375, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 42"},
      {1500, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 43"},
      {1625, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 31"},
      {1750, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 32"},
      {1875, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 33"},
      {2000, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 34"},
      {2125, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 35"},
      {2250, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 36"},
      {2375, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 37"},
      {2500, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 38"},
      {2625, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 39"},
      {2750, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 41"},
      {2875, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 42"},
      {3000, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 43"},
      {3125, "1F 2F 3F 4F 5F 6F 7F 8F 06 03"},
      {3250, "1F 2F 3F 4F 5F 6F 7F 8F 0A 03"},
      {3375, GivenBack},
  };
  EXPECT_TRUE(sameTable(expected, bench.wire()));
  EXPECT_TRUE(bench.fake.boxes.shown.empty());
}

// The time-out ends 1600 ms after the read and the 5 ms step sends it again, so the
// resend follows the first send by 1605 ms.
TEST(WireQueryAll, AMissingAnswerHasItsReadSentAgainAndTheQueryGoesOn) {
  QueryAllBench bench;
  bench.module([](const std::string& read, int send) -> std::optional<std::int64_t> {
    if (read == "1F 2F 3F 4F 5F 6F 7F 8F 05 03 33" && send == 1) return std::nullopt;
    return ReplyDelayMs;
  });
  bench.press(bench.queryAllButton());
  bench.runTo(20'000);
  const Table expected{
      {0, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
      {125, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 31"},
      {250, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 32"},
      {375, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 33"},
      {500, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 34"},
      {625, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 35"},
      {750, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 36"},
      {875, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 37"},
      {1000, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 38"},
      {1125, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 39"},
      {1250, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 41"},
      {1375, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 42"},
      {1500, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 43"},
      {1625, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 31"},
      {1750, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 32"},
      {1875, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 33"},  // not answered
      {3480, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 33"},
      {3605, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 34"},
      {3730, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 35"},
      {3855, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 36"},
      {3980, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 37"},
      {4105, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 38"},
      {4230, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 39"},
      {4355, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 41"},
      {4480, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 42"},
      {4605, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 43"},
      {4730, "1F 2F 3F 4F 5F 6F 7F 8F 06 03"},
      {4855, "1F 2F 3F 4F 5F 6F 7F 8F 0A 03"},
      {4980, GivenBack},
  };
  EXPECT_TRUE(sameTable(expected, bench.wire()));
  EXPECT_TRUE(bench.fake.boxes.shown.empty());
}

// The answer to the first send of a read comes 1590 ms late, just after the time-out;
// the resend, 1605 ms after the first send, goes unanswered. The next read waits until
// the module can have ended the resend's frame (100 ms of quiet after its 11 bytes,
// 12 ms on the line, and 1 ms more): 113 ms after the resend, not 5 ms after the late
// answer was handled, or the module would take it for part of the resend.
TEST(WireQueryAll, ALateAnswerJustAfterAResendLetsTheModuleEndTheResendFirst) {
  QueryAllBench bench;
  bench.module([](const std::string& read, int send) -> std::optional<std::int64_t> {
    if (read != "1F 2F 3F 4F 5F 6F 7F 8F 04 03 36") return ReplyDelayMs;
    if (send == 1) return 1590;
    return std::nullopt;
  });
  bench.press(bench.queryAllButton());
  bench.runTo(20'000);
  const Table expected{
      {0, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
      {125, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 31"},
      {250, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 32"},
      {375, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 33"},
      {500, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 34"},
      {625, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 35"},
      {750, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 36"},  // answered at 2340, handled at 2440
      {2355, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 36"},  // not answered
      {2468, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 37"},
      {2593, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 38"},
      {2718, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 39"},
      {2843, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 41"},
      {2968, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 42"},
      {3093, "1F 2F 3F 4F 5F 6F 7F 8F 04 03 43"},
      {3218, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 31"},
      {3343, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 32"},
      {3468, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 33"},
      {3593, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 34"},
      {3718, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 35"},
      {3843, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 36"},
      {3968, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 37"},
      {4093, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 38"},
      {4218, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 39"},
      {4343, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 41"},
      {4468, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 42"},
      {4593, "1F 2F 3F 4F 5F 6F 7F 8F 05 03 43"},
      {4718, "1F 2F 3F 4F 5F 6F 7F 8F 06 03"},
      {4843, "1F 2F 3F 4F 5F 6F 7F 8F 0A 03"},
      {4968, GivenBack},
  };
  EXPECT_TRUE(sameTable(expected, bench.wire()));
  EXPECT_TRUE(bench.fake.boxes.shown.empty());
}

// Three sends 1605 ms apart; the give-up message 1600 ms after the third; the window
// comes back at the step 5 ms after the message is closed.
TEST(WireQueryAll, ASilentModuleGetsThreeSendsThenNothing) {
  QueryAllBench bench;
  std::int64_t messageAt = -1;
  bench.fake.boxes.expect(GiveUpPrompt, IdOk, [&] { messageAt = bench.sincePress(); });
  bench.press(bench.queryAllButton());
  bench.runTo(20'000);
  const Table expected{
      {0, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
      {1605, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
      {3210, "1F 2F 3F 4F 5F 6F 7F 8F 03 03"},
      {4815, GivenBack},
  };
  EXPECT_TRUE(sameTable(expected, bench.wire()));
  EXPECT_EQ(messageAt, 4810);
}

}  // namespace
}  // namespace rx::test::wire
