// The analog inputs read again and again: paced by the interval but never sooner than
// the answer before came, ended by the count, a stop, a lost line or a read unanswered.
#include "batch/analog_watch.h"

#include <gtest/gtest.h>

#include "batch/port_run.h"
#include "link/frame.h"
#include "module/analog_csv.h"
#include "sim/factory_defaults.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

using batch::Outcome;

// Runs one analog watch against a simulated module and notes when each read was sent and when each
// reading came. A test starts the run itself, moves the fake clock and then compares the two
// lists.
struct Watch {
  explicit Watch(int intervalMs, int count, sim::FaultOptions faults = {})
      : line(fake, faults, inputsAt({20, 30, 50, 80})),
        run("COM1", "COM1", request(intervalMs, count), {fake.clock, fake.port, fake.wallClock, fake.ports}) {
    sent_ = run.frames().sent.connect([this](const link::SentFrame& f) {
      // The handshake and any other frames pass here too; only reads of the inputs are counted.
      if (f.bytes[link::CommandIndex] == link::ADRead) readsSentAt.push_back(fake.clock.now());
    });
    taken_ = run.readingTaken.connect([this](const std::array<Text, 4>& volts) {
      readingsAt.push_back(fake.clock.now());
      readings.push_back(volts);
    });
  }
  static sim::ModuleState inputsAt(std::array<std::uint8_t, 4> inputs) {
    sim::ModuleState state = sim::factoryDefaults();
    std::copy(inputs.begin(), inputs.end(), state.analogInputs.begin());
    return state;
  }
  // A count of 0 sets no limit: such a watch goes on until it is stopped or fails.
  static batch::Request request(int intervalMs, int count) {
    batch::Request r;
    r.command = batch::Command::Analog;
    r.watch = true;
    r.watchIntervalMs = intervalMs;
    r.watchCount = count;
    return r;
  }

  FakePlatform fake;
  ModuleLine line;
  batch::PortRun run;
  std::vector<std::int64_t> readsSentAt, readingsAt;
  std::vector<std::array<Text, 4>> readings;

 private:
  // Declared last so that they are destroyed first: the handlers are disconnected before the lists
  // they write to are gone.
  ScopedConnection sent_, taken_;
};

// The first two intervals leave the line time to spare, so the interval sets the pace. With 10 and
// 0 ms the next read is due before an answer can be back, so the answers set it.
TEST(AnalogWatch, ReadsEveryIntervalButNeverBeforeTheAnswerBeforeCame) {
  const struct {
    int intervalMs, count;
  } cases[] = {{1000, 5}, {2500, 3}, {10, 6}, {0, 4}};
  for (const auto& c : cases) {
    Watch w(c.intervalMs, c.count);
    w.run.start();
    // Far longer than the slowest case needs, so a read sent beyond the count would show up below.
    w.fake.clock.advance(60000);
    ASSERT_TRUE(w.run.finished()) << c.intervalMs;
    EXPECT_EQ(w.run.report().outcome, Outcome::Succeeded) << w.run.report().error;
    ASSERT_EQ(w.readings.size(), static_cast<std::size_t>(c.count)) << c.intervalMs;
    ASSERT_EQ(w.readsSentAt.size(), static_cast<std::size_t>(c.count)) << "no read beyond the count";
    for (std::size_t i = 1; i < w.readsSentAt.size(); ++i) {
      // Measured from send to send, not from the answer. At 2500 ms, an answer that takes less
      // than 2350 ms leaves both bounds at 2500, so the gap must match the interval exactly.
      const std::int64_t gap = w.readsSentAt[i] - w.readsSentAt[i - 1];
      EXPECT_GE(gap, c.intervalMs) << c.intervalMs << ": read " << i;
      EXPECT_GE(w.readsSentAt[i], w.readingsAt[i - 1]) << c.intervalMs << ": read " << i << " before the answer";
      // Paced by the interval when the line is quicker, else by the line alone.
      EXPECT_LE(gap, std::max<std::int64_t>(c.intervalMs, w.readingsAt[i - 1] - w.readsSentAt[i - 1] + 150))
          << c.intervalMs << ": read " << i;
    }
    // The report keeps the last reading only; the earlier ones are seen just through the signal.
    EXPECT_EQ(w.run.report().reading, batch::voltsText(w.readings.back()));
    EXPECT_FALSE(w.fake.port.portOpen());
  }
}

TEST(AnalogWatch, EndsOnAStopALostLineOrAReadUnanswered) {
  Watch stopped(1000, 0);
  stopped.run.start();
  // The half second over three leaves room for the handshake, so the fourth read has gone out and
  // the fifth is not yet due.
  stopped.fake.clock.advance(3500);
  stopped.run.stop("stopped by Ctrl+C");
  // Counted right after the stop, so that the ten seconds that follow can be shown to add nothing.
  const std::size_t reads = stopped.readsSentAt.size();
  stopped.fake.clock.advance(10000);
  EXPECT_EQ(stopped.run.report().outcome, Outcome::Stopped);
  EXPECT_EQ(reads, 4u) << "at 0, 1, 2 and 3 s after the handshake";
  EXPECT_EQ(stopped.readsSentAt.size(), reads) << "nothing read after the stop";

  Watch lost(1000, 0);
  lost.run.start();
  // Three readings are in by now and the fourth read is not yet due, so the line is lost between
  // reads. The readings already taken must survive the failure.
  lost.fake.clock.advance(2600);
  lost.fake.port.fail(u"unplugged");
  lost.fake.clock.advance(10000);
  EXPECT_EQ(lost.run.report().outcome, Outcome::Failed);
  EXPECT_NE(lost.run.report().error.find("与串口的连接已断开（unplugged）"), std::string::npos) << lost.run.report().error;
  EXPECT_EQ(lost.readings.size(), 3u);

  // Two readings, then the module falls silent: each read goes three times, as every
  // other read does, before the watch fails.
  Watch unanswered(1000, 0);
  unanswered.run.start();
  unanswered.fake.clock.advance(1800);
  ASSERT_EQ(unanswered.readings.size(), 2u);
  // From here on the module gets every request and answers none.
  unanswered.fake.port.respond([](const Bytes&) { return std::nullopt; });
  unanswered.fake.clock.advance(60000);
  EXPECT_EQ(unanswered.run.report().outcome, Outcome::Failed);
  EXPECT_EQ(unanswered.run.report().error, "模块没有回答：模拟量");
  EXPECT_EQ(unanswered.readings.size(), 2u);
  // Two reads that were answered and three tries of the one that was not.
  EXPECT_EQ(unanswered.readsSentAt.size(), 5u);
}

// The handshake's answer, then two readings, then the third reading's answer is lost:
// that read goes again and the watch goes on.
TEST(AnalogWatch, ADroppedReplyIsAskedForAgain) {
  // Every fourth reply is lost, counting the handshake's as the first. Replies 2 and 3 answer
  // reads 1 and 2, and reply 4, for read 3, is lost. Its repeat gets reply 5, reads 4 and 5 get 6
  // and 7, and reply 8, for read 6, is lost in turn. Six reads and two repeats make eight sends.
  Watch w(1000, 6, {.dropEvery = 4});
  w.run.start();
  w.fake.clock.advance(60000);
  EXPECT_EQ(w.run.report().outcome, Outcome::Succeeded) << w.run.report().error;
  EXPECT_EQ(w.readings.size(), 6u);
  EXPECT_EQ(w.readsSentAt.size(), 8u) << "reads 3 and 6 went twice";
}

// The time is passed in as text and must come through unchanged. The line for people puts two
// spaces after it, while the CSV line has the same number of fields as its header.
TEST(AnalogWatch, LinesCarryTheTimeAndTheFourInputs) {
  const std::array<Text, 4> volts{u"2.0", u"3.0", u"5.0", u"8.0"};
  EXPECT_EQ(batch::voltsText(volts), "2.0 3.0 5.0 8.0");
  EXPECT_EQ(batch::watchLine("2026-12-04T09:05:07+08:00", volts), "2026-12-04T09:05:07+08:00  2.0 3.0 5.0 8.0");
  EXPECT_EQ(module::analogCsvHeader(), "time,AI1,AI2,AI3,AI4");
  EXPECT_EQ(module::analogCsvLine("2026-12-04T09:05:07+08:00", volts), "2026-12-04T09:05:07+08:00,2.0,3.0,5.0,8.0");
}

}  // namespace
}  // namespace rx::test
