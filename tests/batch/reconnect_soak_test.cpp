// Random runs of a read or a write whose line is lost at a random moment, with the device
// coming back on the lost path (no serial number to tell) as the same module or as another
// one. Another module must get nothing and fail the port, unless the run knew nothing of
// the first yet; the same one must end as the run says; no reading mixes two modules. Each run prints its seed; RX_RECONNECT_SEED=N runs that one alone.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "tests/batch/port_bench.h"

namespace rx::test {
namespace {

constexpr unsigned FirstSeed = 51001;
constexpr int Runs = 30;
constexpr int WaitMs = 10000;
constexpr int LastChannelReadFrame = 28;

std::optional<unsigned> givenSeed() {
  const char* given = std::getenv("RX_RECONNECT_SEED");
  if (given == nullptr) return std::nullopt;
  return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
}

Text newMessage(int channel) { return u"新" + config::ChannelCode(channel); }

// Differs from moduleState() where a write of messages leaves the module alone.
sim::ModuleState anotherModule() {
  sim::ModuleState another = moduleState();
  another.alarmCount = 2;
  another.phoneNumbers[1] = "13912345678";
  return another;
}

void runOnce(unsigned seed) {
  std::mt19937 random(seed);
  const bool write = random() % 2 == 0;
  const bool sameModule = random() % 2 == 0;
  batch::Request request = command(write ? batch::Command::Write : batch::Command::Read);
  if (write)
    for (int i = 0; i < 12; ++i) request.file.channels[i].message = newMessage(i);
  request.reconnectWithinMs = WaitMs;
  // A write is cut while one of its requests holds the line or just after; a read in its
  // channel reads (frames 2..28, after the handshake), or in its number reads, when the
  // channels it read are there to compare.
  const bool inNumbers = random() % 2 == 0;
  const int cutAfterFrame = write       ? static_cast<int>(random() % 12) + 1
                            : inNumbers ? LastChannelReadFrame + 1 + static_cast<int>(random() % 4)
                                        : static_cast<int>(random() % 27) + 2;
  const int cutDelayMs = static_cast<int>(random() % (write ? 300 : 150));
  const bool channelsKnown = write || cutAfterFrame > LastChannelReadFrame;
  const sim::ModuleState another = anotherModule();

  PortBench r(request);
  r.fake.ports.entries = {{u"COM1", "/dev/pts/1"}};
  bool cut = false;
  int counted = 0;
  const ScopedConnection watch = r.run.frames().sent.connect([&](const link::SentFrame& f) {
    const bool counts = !write || f.bytes[link::OpIndex] == link::OpSet;
    if (cut || !counts || ++counted != cutAfterFrame) return;
    cut = true;
    r.fake.clock.at(r.fake.clock.now() + cutDelayMs, [&] {
      r.fake.ports.entries.clear();
      r.fake.port.fail(u"unplugged");
      r.fake.clock.at(r.fake.clock.now() + 2000, [&] {
        if (!sameModule) r.line.module.setState(another);
        r.fake.ports.entries = {{u"COM3", "/dev/pts/1"}};
      });
    });
  });
  const batch::PortReport& report = r.go(WaitMs + 120000);
  std::cout << "reconnect run seed " << seed << ": " << (write ? "write" : "read") << " cut " << cutDelayMs
            << " ms after " << (write ? "write " : "frame ") << cutAfterFrame << ", back as "
            << (sameModule ? "the same module" : "another module") << ": " << batch::outcomeName(report.outcome)
            << (report.error.empty() ? "" : " (" + report.error + ")") << "\n";
  ASSERT_TRUE(cut) << "the cut came after the run's end";
  // A read cut before it knew anything of the module reads the one there, whole.
  if (!sameModule && !channelsKnown) {
    ASSERT_EQ(report.outcome, batch::Outcome::Succeeded) << report.error;
    ASSERT_TRUE(report.configuration);
    EXPECT_EQ(report.configuration->alarmCount, another.alarmCount);
    EXPECT_EQ(report.configuration->alarmNumbers[1], another.phoneNumbers[1]);
    return;
  }
  if (!sameModule) {
    EXPECT_EQ(report.outcome, batch::Outcome::Failed);
    EXPECT_NE(report.error.find("另一个模块"), std::string::npos) << report.error;
    EXPECT_TRUE(r.line.module.state() == another) << "nothing was written to the other module";
    EXPECT_FALSE(report.configuration) << "no reading of two modules is kept";
    return;
  }
  ASSERT_EQ(report.outcome, batch::Outcome::Succeeded) << report.error;
  const sim::ModuleState& held = r.line.module.state();
  if (write) {
    for (int i = 0; i < 12; ++i) EXPECT_EQ(held.channels[i].message, newMessage(i)) << "channel " << i;
    EXPECT_EQ(report.writesSent(), report.writesPlanned());
  } else {
    ASSERT_TRUE(report.configuration);
    EXPECT_EQ(report.configuration->alarmCount, held.alarmCount);
    EXPECT_EQ(report.configuration->channels[1].message, held.channels[1].message);
    EXPECT_EQ(report.configuration->alarmNumbers[1], held.phoneNumbers[1]);
  }
}

TEST(ReconnectSoak, AModuleBackOnTheLostPathIsWrittenOnlyWhenItIsTheSameModule) {
  if (const std::optional<unsigned> seed = givenSeed()) return runOnce(*seed);
  for (unsigned seed = FirstSeed; seed < FirstSeed + Runs; ++seed) {
    SCOPED_TRACE("RX_RECONNECT_SEED=" + std::to_string(seed));
    runOnce(seed);
  }
}

}  // namespace
}  // namespace rx::test
