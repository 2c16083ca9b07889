// A lost line with reconnecting asked for: the run waits for the same device, opens it,
// handshakes and runs the cut step again, or gives up once the time is over.
#include <gtest/gtest.h>

#include "batch/port_run.h"
#include "tests/batch/port_bench.h"

namespace rx::test {
namespace {

using batch::Command;
using batch::Outcome;

constexpr int WaitMs = 10000;

// Every channel's message changed: a write of twelve groups, long enough to be cut.
batch::Request writeEveryMessage() {
  batch::Request request = command(Command::Write);
  for (int i = 0; i < 12; ++i) request.file.channels[i].message = u"新" + config::ChannelCode(i);
  request.reconnectWithinMs = WaitMs;
  return request;
}

// Unplugs the adapter while the nth write is on the line; it is listed again as `back`
// after backAfterMs.
void replug(PortBench& r, int n, PortEntry back, std::int64_t backAfterMs) {
  r.afterWrite(n, [&r, back, backAfterMs] {
    r.fake.ports.entries.clear();
    r.fake.port.fail(u"unplugged");
    r.fake.clock.at(r.fake.clock.now() + backAfterMs, [&r, back] { r.fake.ports.entries = {back}; });
  });
}

bool mentions(const std::vector<std::string>& notes, const std::string& part) {
  for (const std::string& note : notes)
    if (note.find(part) != std::string::npos) return true;
  return false;
}

TEST(PortReconnect, TheSameDeviceBackGoesOnFromTheCutWriteAndTheCheckPasses) {
  struct Case {
    const char* what;
    PortEntry lost, back;
    int reopenedAs;
  };
  const Case cases[] = {
      // No serial number to tell: the module read back holds what the run read of it.
      {"the same path", {u"COM1", "/dev/pts/1"}, {u"COM1", "/dev/pts/1"}, 1},
      {"the same path under another name", {u"COM1", "/dev/pts/1"}, {u"COM3", "/dev/pts/1"}, 3},
      {"the same adapter under another name", {u"COM1", "/dev/pts/1", "", "", "A1B2"}, {u"COM7", "/dev/ttyUSB3", "", "", "A1B2"}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PortBench r(writeEveryMessage());
    r.fake.ports.entries = {c.lost};
    replug(r, 4, c.back, 3000);
    const batch::PortReport& report = r.go();
    ASSERT_EQ(report.outcome, Outcome::Succeeded) << report.error;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(r.line.module.state().channels[i].message, u"新" + config::ChannelCode(i));
    EXPECT_EQ(r.fake.port.commPort, c.reopenedAs);
    EXPECT_TRUE(mentions(report.notes, "重新连接")) << "the report says the line was lost and taken up again";
    EXPECT_EQ(report.writesSent(), report.writesPlanned()) << "the cut step's writes are counted once";
    EXPECT_TRUE(report.differences.empty());
  }
}

TEST(PortReconnect, AnotherDeviceUnderTheSameNameIsNotTakenAndTheWaitEnds) {
  PortBench r(writeEveryMessage());
  r.fake.ports.entries = {{u"COM1", "/dev/pts/1", "", "", "A1B2"}};
  replug(r, 4, {u"COM1", "/dev/pts/5", "", "", "C3D4"}, 2000);
  std::int64_t lostAt = -1;
  const ScopedConnection lost = r.fake.port.failed.connect([&](const Text&) { lostAt = r.fake.clock.now(); });
  const std::int64_t startedAt = r.fake.clock.now();
  r.run.start();
  r.fake.clock.advance(WaitMs + 30000);
  ASSERT_TRUE(r.run.finished());
  const batch::PortReport& report = r.run.report();
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_NE(report.error.find("与串口的连接已断开（unplugged）"), std::string::npos) << report.error;
  EXPECT_NE(report.error.find("10 秒内没有再出现"), std::string::npos) << report.error;
  EXPECT_LT(r.fake.port.sent.back().time, lostAt) << "nothing went to the other device";
  const std::int64_t waited = startedAt + report.duration.count() - lostAt;
  EXPECT_GE(waited, WaitMs);
  EXPECT_LE(waited, WaitMs + 1000) << "the wait ends with its time";
}

// Another module came up on the lost path, published under another name: it is read
// back, found to hold other values than the run read where the run writes nothing, and
// fails the port with nothing written to it.
TEST(PortReconnect, AnotherModuleOnTheLostPathFailsThePortWithNothingWrittenToIt) {
  sim::ModuleState another = moduleState();
  another.alarmCount = 2;
  another.phoneNumbers[1] = "13912345678";
  const struct {
    const char* what;
    batch::Request request;
    int cutAtWrite;  // 0: cut during the read of the numbers
    const char* named;
  } cases[] = {
      {"a write", writeEveryMessage(), 4, "报警次数 断开前为 7，现在为 2"},
      {"a read", [] {
         batch::Request read = command(Command::Read);
         read.reconnectWithinMs = WaitMs;
         return read;
       }(), 0, "报警次数"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PortBench r(c.request);
    const auto swap = [&r, &another] {
      r.fake.ports.entries.clear();
      r.fake.port.fail(u"unplugged");
      r.fake.clock.at(r.fake.clock.now() + 2000, [&r, &another] {
        r.line.module.setState(another);
        r.fake.ports.entries = {{u"COM3", "/dev/pts/1"}};
      });
    };
    if (c.cutAtWrite > 0) r.afterWrite(c.cutAtWrite, swap);
    int numberReads = 0;
    const ScopedConnection cut = r.run.frames().sent.connect([&](const link::SentFrame& f) {
      if (c.cutAtWrite == 0 && f.bytes[link::CommandIndex] == link::TelNum && ++numberReads == 3)
        r.fake.clock.at(r.fake.clock.now() + 50, swap);
    });
    const batch::PortReport& report = r.go();
    EXPECT_EQ(report.outcome, Outcome::Failed);
    EXPECT_NE(report.error.find("COM3（/dev/pts/1）上现在是另一个模块"), std::string::npos) << report.error;
    EXPECT_NE(report.error.find(c.named), std::string::npos) << report.error;
    EXPECT_TRUE(r.line.module.state() == another) << "nothing was written to the other module";
    EXPECT_FALSE(mentions(report.notes, "重新连接")) << "the run did not go on";
    EXPECT_FALSE(report.configuration) << "no reading is kept";
  }
}

// A write that changes every group and number leaves nothing read to compare: a module
// on the path alone cannot be shown to be the one lost, and gets nothing.
TEST(PortReconnect, WithNothingLeftToCompareAModuleOnThePathAloneIsNotTaken) {
  batch::Request request = writeEveryMessage();
  request.file.alarmCount = 3;
  for (int i = 0; i < 12; ++i) request.file.channels[i].relay = 1;
  request.file.channels[4].thresholdTenths = 50;
  request.file.channels[0].enabled = false;
  request.file.windowCoefficientTenths = 10;
  for (int k = 0; k < config::NumberCount; ++k) request.file.alarmNumbers[k] = "1390000000" + std::to_string(k);
  PortBench r(request);
  replug(r, 4, {u"COM1", "/dev/pts/1"}, 2000);
  const batch::PortReport& report = r.go();
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_NE(report.error.find("无法确认 COM1（/dev/pts/1）上的是断开前的模块"), std::string::npos) << report.error;
  EXPECT_EQ(r.writes().size(), 4u) << "nothing after the cut";
}

TEST(PortReconnect, ADeviceListedButNotYetOpenIsTriedAgainUntilItOpens) {
  PortBench r(writeEveryMessage());
  r.afterWrite(2, [&r] {
    r.fake.ports.entries.clear();
    r.fake.port.fail(u"unplugged");
    r.fake.port.openResult = ErrPermission;  // the system has not let the user in yet
    r.fake.clock.at(r.fake.clock.now() + 1000, [&r] { r.fake.ports.entries = {{u"COM1", "/dev/pts/1"}}; });
    r.fake.clock.at(r.fake.clock.now() + 4500, [&r] { r.fake.port.openResult = 0; });
  });
  const batch::PortReport& report = r.go();
  EXPECT_EQ(report.outcome, Outcome::Succeeded) << report.error;
}

TEST(PortReconnect, AWatchCutGoesOnCountingItsReadings) {
  batch::Request request = command(Command::Analog);
  request.watch = true;
  request.watchCount = 5;
  request.reconnectWithinMs = WaitMs;
  PortBench r(request);
  int readings = 0;
  std::vector<int> reconnectedAfter;  // readings
  const ScopedConnection taken = r.run.readingTaken.connect([&](const std::array<Text, 4>&) {
    if (++readings != 2) return;
    r.fake.clock.at(r.fake.clock.now() + 100, [&r] { r.fake.port.fail(u"unplugged"); });
  });
  // The watch's lines say where its readings were cut.
  const ScopedConnection noted = r.run.reconnected.connect([&](const std::string& note) {
    reconnectedAfter.push_back(readings);
    EXPECT_EQ(note, "线路断开后已在 COM1 上重新连接，并从中断的步骤继续");
  });
  const batch::PortReport& report = r.go();
  EXPECT_EQ(report.outcome, Outcome::Succeeded) << report.error;
  EXPECT_EQ(readings, 5);
  EXPECT_EQ(reconnectedAfter, std::vector<int>{2});
}

TEST(PortReconnect, WithoutItALostLineFailsThePortAtOnce) {
  batch::Request request = writeEveryMessage();
  request.reconnectWithinMs = 0;
  PortBench r(request);
  std::int64_t lostAt = -1;
  r.afterWrite(4, [&r, &lostAt] {
    lostAt = r.fake.clock.now();
    r.fake.port.fail(u"unplugged");
  });
  const std::int64_t startedAt = r.fake.clock.now();
  const batch::PortReport& report = r.go();
  EXPECT_EQ(report.outcome, Outcome::Failed);
  EXPECT_EQ(startedAt + report.duration.count(), lostAt) << "no wait";
}

}  // namespace
}  // namespace rx::test
