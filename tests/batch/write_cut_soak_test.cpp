// Random runs of a write cut by a stop or a lost line at a random moment of one of its
// writes, against a module with random faults on the virtual clock. Each run's report is
// checked against what the module then holds: every write reported sent is in the
// module, every write reported not sent is not. Each run prints its seed; RX_CUT_SEED=N
// runs that one alone.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "batch/report_output.h"
#include "tests/batch/port_bench.h"

namespace rx::test {
namespace {

constexpr unsigned FirstSeed = 34001;
constexpr int Runs = 40;

std::optional<unsigned> givenSeed() {
  const char* given = std::getenv("RX_CUT_SEED");
  if (given == nullptr) return std::nullopt;
  return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
}

// What the write changes: each a group of its own, every value other than the module's.
struct Changes {
  std::vector<int> messages;  // channels
  bool alarmCount = false;
  std::vector<int> numbers;   // indexes
  int writes() const { return static_cast<int>(messages.size() + numbers.size()) + (alarmCount ? 1 : 0); }
};

Text newMessage(int channel) { return u"新" + config::ChannelCode(channel); }
std::string newNumber(int k) { return "1590000000" + std::to_string(k); }
constexpr int NewAlarmCount = 3;

Changes randomChanges(std::mt19937& random) {
  Changes c;
  while (c.writes() == 0) {
    for (int i = 0; i < 12; ++i)
      if (random() % 3 == 0) c.messages.push_back(i);
    c.alarmCount = random() % 2 == 0;
    for (int k = 0; k < config::NumberCount; ++k)
      if (random() % 3 == 0) c.numbers.push_back(k);
  }
  return c;
}

batch::Request writeOf(const Changes& c) {
  batch::Request request = command(batch::Command::Write);
  for (int i : c.messages) request.file.channels[i].message = newMessage(i);
  if (c.alarmCount) request.file.alarmCount = NewAlarmCount;
  for (int k : c.numbers) request.file.alarmNumbers[k] = newNumber(k);
  return request;
}

// Faults a read still gets through.
sim::FaultOptions randomFaults(std::mt19937& random) {
  sim::FaultOptions f;
  if (random() % 4 == 0) f.dropEvery = 4 + random() % 3;
  if (random() % 4 == 0) f.delay = std::chrono::milliseconds(20 + random() % 100);
  f.split = random() % 4 == 0;
  f.doubled = random() % 4 == 0;
  f.ackWrites = random() % 3 == 0;
  return f;
}

// Whether the module holds what a planned write carries.
bool moduleHolds(const sim::ModuleState& module, const batch::PlannedWrite& write) {
  const config::FieldId& id = write.fields.front();
  switch (id.field) {
    case config::Field::Message:
      return module.channels[id.channel].message == newMessage(id.channel);
    case config::Field::AlarmCount:
      return module.alarmCount == NewAlarmCount;
    case config::Field::AlarmNumber:
      return module.phoneNumbers[id.number] == newNumber(id.number);
    default:
      ADD_FAILURE() << "no such change: " << write.group;
      return false;
  }
}

const char* stateName(batch::WriteState state) {
  switch (state) {
    case batch::WriteState::NotSent:
      return "not sent";
    case batch::WriteState::Cut:
      return "cut short";
    case batch::WriteState::Sent:
      return "sent";
    case batch::WriteState::Confirmed:
      return "confirmed";
  }
  return "";
}

void cutRun(unsigned seed) {
  std::mt19937 random(seed);
  const Changes changes = randomChanges(random);
  const sim::FaultOptions faults = randomFaults(random);
  const bool lineLost = random() % 2 == 0;
  const int nth = 1 + static_cast<int>(random() % static_cast<unsigned>(changes.writes()));
  // Within the frame's time on the line, in the hold, or after it, into the next step.
  const std::int64_t afterMs = random() % 3 == 0 ? random() % 30 : random() % 340;

  PortBench r(writeOf(changes), faults);
  r.afterWrite(nth, [&] { lineLost ? r.fake.port.fail(u"unplugged") : r.run.stop("stopped by SIGTERM"); }, afterMs);
  r.run.start();
  r.fake.clock.advance(120000);  // the module has cut every frame it was sent
  const batch::PortReport& report = r.run.report();

  std::ostringstream told;
  told << "cut run seed " << seed << ": " << (lineLost ? "line lost" : "stop") << " " << afterMs << " ms after write "
       << nth << " of " << changes.writes() << ":";
  for (const batch::PlannedWrite& write : report.writes) told << " [" << write.group << " " << stateName(write.state) << "]";
  std::cout << told.str() << "\n";
  SCOPED_TRACE(told.str() + " (replay: RX_CUT_SEED=" + std::to_string(seed) + ")");

  ASSERT_TRUE(r.run.finished());
  EXPECT_EQ(report.outcome, lineLost ? batch::Outcome::Failed : batch::Outcome::Stopped);
  ASSERT_EQ(report.writesPlanned(), changes.writes());
  const sim::ModuleState module = r.line.module.state();
  int sent = 0;
  for (const batch::PlannedWrite& write : report.writes) {
    if (write.state == batch::WriteState::Sent || write.state == batch::WriteState::Confirmed) {
      ++sent;
      EXPECT_TRUE(moduleHolds(module, write)) << write.group << " reported sent";
    }
    if (write.state == batch::WriteState::NotSent) {
      EXPECT_FALSE(moduleHolds(module, write)) << write.group << " reported not sent";
    }
  }
  EXPECT_EQ(report.writesSent(), sent);
  EXPECT_GE(sent, nth - 1) << "every write before the cut one held the line to its end";
  const nlohmann::json json = batch::reportJson(report, writeOf(changes).file, report.module);
  EXPECT_EQ(json.at("writesSent"), sent);
  EXPECT_EQ(json.at("writesConfirmed").size() + json.at("writesArrivalUnknown").size() + json.at("writesNotSent").size(),
            static_cast<std::size_t>(changes.writes()));
}

TEST(WriteCutSoak, EveryWriteReportedSentIsInTheModuleAndNoneReportedNotSent) {
  if (const std::optional<unsigned> seed = givenSeed()) return cutRun(*seed);
  for (int run = 0; run < Runs; ++run) cutRun(FirstSeed + static_cast<unsigned>(run));
}

}  // namespace
}  // namespace rx::test
