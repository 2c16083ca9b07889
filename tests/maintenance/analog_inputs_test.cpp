/*
 * Presses the analog read button, feeds in raw bytes as the module's answer and compares the four
 * captions. The captions go back to placeholders before a request is written and change when an
 * answer to a read comes.
 */
#include "maintenance/analog_inputs.h"

#include <gtest/gtest.h>

#include "tests/maintenance/maintenance_bench.h"

namespace rx::test {
namespace {

struct AnalogInputsTest : MaintenanceBench, ::testing::Test {
  maintenance::AnalogInputs& inputs = maintenance.analogInputs;

  std::vector<Text> shown() {
    std::vector<Text> out;
    for (Label* reading : inputs.readings()) out.push_back(reading->caption());
    return out;
  }
};

const std::vector<Text> Placeholders(4, u"******");

TEST_F(AnalogInputsTest, ReadingsShowVoltsWithOneDecimalHalvesAwayFromZero) {
  EXPECT_EQ(shown(), Placeholders);
  struct Case {
    Bytes raw;
    std::vector<Text> volts;
  };
  // A raw byte counts 256ths of 10 V: 160 is 6.25 V and shows 6.3, where rounding halves to even
  // would give 6.2; 255 is 9.96 V and shows 10.0.
  const Case cases[] = {
      {{0, 32, 128, 255}, {u"0.0", u"1.3", u"5.0", u"10.0"}},
      {{26, 51, 254, 1}, {u"1.0", u"2.0", u"9.9", u"0.0"}},
      {{96, 160, 224, 64}, {u"3.8", u"6.3", u"8.8", u"2.5"}},  // each a half: x.x5
  };
  for (const Case& c : cases) {
    inputs.readButton.press();
    answer(link::ADRead, c.raw);
    EXPECT_EQ(shown(), c.volts);
    // Runs out the 200 ms hold, without which the next press would send nothing.
    fake.clock.advance(200);
  }
}

TEST_F(AnalogInputsTest, ASecondClickShowsThePlaceholdersBeforeItAsks) {
  inputs.readButton.press();
  answer(link::ADRead, {10, 20, 30, 40});
  fake.clock.advance(200);
  std::vector<Text> whenSent;
  // Runs while the request is being written, so it catches the captions at that moment; clearing
  // them later would show 0.4, 0.8, 1.2 and 1.6 here.
  fake.port.respond([&](const Bytes&) {
    whenSent = shown();
    return std::nullopt;
  });
  inputs.readButton.press();
  EXPECT_EQ(whenSent, Placeholders);
}

TEST_F(AnalogInputsTest, WithoutAnAnswerThePlaceholdersStay) {
  inputs.readButton.press();
  fake.clock.advance(5000);
  EXPECT_EQ(shown(), Placeholders);
  EXPECT_EQ(enabled(), AllEnabled);
  EXPECT_TRUE(fake.boxes.shown.empty());
}

TEST_F(AnalogInputsTest, ARelayRequestHasNoAnswerToRead) {
  maintenance.relays.relay1OnButton.press();
  // Four data bytes, as many as a reading has, so length alone cannot tell the two answers apart.
  answer(link::Relay, {0x31, 0x5F, 7, 7});
  EXPECT_EQ(shown(), Placeholders);
}

}  // namespace
}  // namespace rx::test
