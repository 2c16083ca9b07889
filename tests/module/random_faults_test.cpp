// Reads of modules with random faults on the virtual clock, run after run: replies that
// stall inside, stale extra replies, drops, delays, pieces and doubles. Every read ends,
// and whatever a read took is what the module holds. Each run prints its seed and faults;
// RX_SOAK_SEED repeats the runs of a seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "module/configuration_read.h"
#include "module/numbers_read.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

using module::Failure;
using std::chrono::milliseconds;

constexpr int Runs = 40;

// The seed is fixed unless the environment gives one, so an ordinary run repeats the same cases. A
// value that does not start with a number is read by strtoul as 0, which is a usable seed.
unsigned soakSeed() {
  const char* given = std::getenv("RX_SOAK_SEED");
  return given != nullptr ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 34011u;
}

// Draws the faults independently of one another, so a run can have several at once or none. The
// draws use the generator with a plain remainder, which gives the same sequence with every
// standard library. Adding, removing or moving a draw changes what an earlier seed produces.
sim::FaultOptions randomFaults(std::mt19937& random) {
  const auto chance = [&random](unsigned inN) { return random() % inN == 0; };
  sim::FaultOptions f;
  if (chance(2)) {
    // Stalls last 110 to 509 ms and hit every 3rd to 7th reply. A stale repeat comes after 101 to
    // 1000 ms, and a drop takes every 4th to 7th reply.
    f.stallInside = milliseconds(110 + random() % 400);
    f.stallEvery = 3 + random() % 5;
  }
  if (chance(3)) f.repeatAfter = milliseconds(101 + random() % 900);
  if (chance(4)) f.dropEvery = 4 + random() % 4;
  if (chance(4)) f.delay = milliseconds(random() % 200);
  f.split = chance(5);
  f.doubled = chance(5);
  return f;
}

// Lists the faults that are set, each with a space before it so that the text can follow a colon
// directly. A delay drawn as 0 ms is no fault and is not printed.
std::string described(const sim::FaultOptions& f) {
  std::ostringstream out;
  if (f.stallInside.count()) out << " stall-inside=" << f.stallInside.count() << "ms every " << f.stallEvery;
  if (f.repeatAfter.count()) out << " repeat-after=" << f.repeatAfter.count() << "ms";
  if (f.dropEvery) out << " drop-every=" << f.dropEvery;
  if (f.delay.count()) out << " delay=" << f.delay.count() << "ms";
  if (f.split) out << " split";
  if (f.doubled) out << " double";
  const std::string s = out.str();
  return s.empty() ? " none" : s;
}

// Messages of every length the module holds, Chinese and not, and numbers that differ.
sim::ModuleState randomModule(std::mt19937& random) {
  static const std::u16string Characters = u"ABCDxyz0189报警高低温";
  sim::ModuleState state = readableState();
  for (auto& channel : state.channels) {
    channel.message.clear();
    // The length is drawn once, before the loop, and runs from 0 to 8. Each character in the table
    // is a single UTF-16 unit, so picking by index cannot split one.
    for (unsigned n = random() % 9; n > 0; --n) channel.message.push_back(Characters[random() % Characters.size()]);
  }
  // "13" and nine digits from 100000000 to 999999999 always make eleven.
  for (auto& number : state.phoneNumbers) number = "13" + std::to_string(100000000 + random() % 900000000);
  state.alarmCount = static_cast<std::uint8_t>(1 + random() % 15);
  return state;
}

struct Reading {
  module::ConfigurationRead configuration;
  module::NumbersRead numbers;
};

// Reads the configuration and then the numbers from a newly built module. The second read starts
// in the first one's callback, even if the first one failed, so both share a session and leftovers
// of one can meet the other. The configuration is captured by copy because the number read ends
// after that callback has returned.
Reading readModule(const sim::ModuleState& state, const sim::FaultOptions& faults) {
  FakePlatform fake;
  ModuleLine line(fake, faults, state);
  fake.port.openPort();
  module::Session session{fake.port, fake.clock, fake.wallClock};
  std::optional<Reading> reading;
  module::readConfiguration(session, {}, [&](const module::ConfigurationRead& configuration) {
    module::readNumbers(session, {}, [&, configuration](const module::NumbersRead& numbers) {
      reading = Reading{configuration, numbers};
    });
  });
  fake.clock.advance(300000);
  EXPECT_TRUE(reading) << "the reading never ended";
  return reading.value_or(Reading{});
}

TEST(RandomFaults, WhatAReadTakesIsTheModulesWhateverTheFaults) {
  const unsigned seed = soakSeed();
  std::cout << "random faults: seed " << seed << " (RX_SOAK_SEED=" << seed << " repeats these runs)" << std::endl;
  std::mt19937 random(seed);
  int whole = 0;
  for (int run = 1; run <= Runs; ++run) {
    const sim::ModuleState state = randomModule(random);
    const sim::FaultOptions faults = randomFaults(random);
    // Printed and flushed before the reads start, so that a run that hangs or crashes can still be
    // told from the output.
    std::cout << "run " << run << ":" << described(faults) << std::endl;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(run) + ":" + described(faults));
    // What the faulty read is held against is a read of the same state without faults, so both
    // have been through the same conversions.
    const Reading expected = readModule(state, {});
    ASSERT_EQ(expected.configuration.failure, Failure::None);
    const Reading read = readModule(state, faults);

    const config::Configuration& got = read.configuration.configuration;
    const config::Configuration& want = expected.configuration.configuration;
    if (read.configuration.failure == Failure::None) {
      EXPECT_EQ(got, want);
    } else {
      // A read that fails says why, and what it took before is still the module's.
      EXPECT_NE(read.configuration.failure, Failure::Stopped);
      for (int c = 0; c < config::ChannelCount; ++c) {
        // A field that was never read holds no value and is passed over; one that was read must be
        // right even in a failed run.
        if (got.channels[c].message) {
          EXPECT_EQ(got.channels[c].message, want.channels[c].message) << "channel " << c;
        }
      }
    }
    for (int k = 0; k < config::NumberCount; ++k) {
      if (read.numbers.numbers[k]) {
        EXPECT_EQ(read.numbers.numbers[k], expected.numbers.numbers[k]) << "number " << k + 1;
      }
    }
    // Counted for the printed summary alone; no number of whole runs is demanded, as the faults
    // may be too heavy for a read to succeed.
    if (read.configuration.failure == Failure::None && read.numbers.failure == Failure::None) ++whole;
    if (HasFatalFailure()) return;
  }
  std::cout << whole << " of " << Runs << " runs read whole" << std::endl;
}

}  // namespace
}  // namespace rx::test
