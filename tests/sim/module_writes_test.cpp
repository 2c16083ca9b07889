// A write request followed by the matching read: the read reports what was
// written, translated from the write encoding into the reply's.

#include <gtest/gtest.h>

#include "sim/ascii_fields.h"
#include "sim/module.h"
#include "tests/sim/frames.h"

namespace rx::sim {
namespace {

using test::frame;

// The write itself is checked only for its kind and its silence; what it stored shows through the
// read sent to the same module.
struct WriteCase {
  const char* name;
  Bytes write;
  Bytes read;
  Bytes expected;  // the whole reply to the read
};

class ModuleWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(ModuleWrites, ReadReportsWhatWasWritten) {
  // A new module per case: what the write leaves alone, such as a channel's enable flag, still has
  // its starting value and shows in the expected reply.
  Module module;
  const Outcome written = module.handle(GetParam().write);
  EXPECT_EQ(written.kind, RequestKind::Write);
  EXPECT_TRUE(written.reply.empty()) << "writes are not answered";
  EXPECT_EQ(module.handle(GetParam().read).reply, GetParam().expected);
}

// Levels write: two hex digits, then eight pairs of decimal tenths of a volt.
Bytes levelsWrite(std::string_view levels, std::string_view tenths) {
  return frame(0x06, 0x01, std::string(levels) + std::string(tenths));
}

// In the routing writes the two digits after the channel code form one byte, relay bits above the
// number mask. "58F" is channel '5' with 0x8F: relay 3 becomes 0x60, the numbers stay 0x0F and the
// kept flag adds 0x80, giving 0xEF. In the threshold case the pairs 00 15 99 00 01 50 00 99 become
// 0, 38, 253, 0, 3, 128, 0, 253; 0.1 V is 2.56 counts and rounds up to 3, where truncation would
// give 2. "F5" comes back as 0x05 because the upper four level bits are dropped.
INSTANTIATE_TEST_SUITE_P(
    Commands, ModuleWrites,
    testing::Values(
        // Count is one hex digit, interval two.
        WriteCase{"AlarmCount15Interval255", frame(0x03, 0x01, "FFF"), frame({0x03, 0x03}),
                  frame({0x03, 0x03, 15, 255})},
        WriteCase{"AlarmCount12Interval30", frame(0x03, 0x01, "C1E"), frame({0x03, 0x03}),
                  frame({0x03, 0x03, 12, 30})},
        WriteCase{"AlarmMessageEightChineseUnits",
                  frame({0x04, 0x01, 'C', 8, 0x77, 0xED, 0x4F, 0xE1, 0x62, 0xA5, 0x8B, 0x66,
                         0x6A, 0x21, 0x57, 0x57, 0x8B, 0xBE, 0x7F, 0x6E}),
                  frame({0x04, 0x03, 'C'}),
                  frame({0x04, 0x03, 'C', 0x77, 0xED, 0x4F, 0xE1, 0x62, 0xA5, 0x8B, 0x66,
                         0x6A, 0x21, 0x57, 0x57, 0x8B, 0xBE, 0x7F, 0x6E})},
        WriteCase{"AlarmMessageEmptied", frame({0x04, 0x01, '1', 0}), frame({0x04, 0x03, '1'}),
                  frame({0x04, 0x03, '1'})},
        // Factory channels are enabled: the write keeps bit 7 and moves relay 3 from 0x80 to 0x60.
        WriteCase{"RoutingRelay3WrittenAs80ReportedAs60", frame(0x05, 0x01, "58F"), frame({0x05, 0x03, '5'}),
                  frame({0x05, 0x03, '5', 0xEF})},
        WriteCase{"RoutingRelay2", frame(0x05, 0x01, "945"), frame({0x05, 0x03, '9'}),
                  frame({0x05, 0x03, '9', 0xC5})},
        WriteCase{"RoutingRelay1", frame(0x05, 0x01, "A30"), frame({0x05, 0x03, 'A'}),
                  frame({0x05, 0x03, 'A', 0xB0})},
        WriteCase{"RoutingNoRelayNoNumbers", frame(0x05, 0x01, "B00"), frame({0x05, 0x03, 'B'}),
                  frame({0x05, 0x03, 'B', 0x80})},
        // Tenths to bytes of 256 counts for 10 V: 1.5 V is 38.4, 9.9 V is 253.44.
        WriteCase{"ThresholdsRoundedOnTheReplyScale", levelsWrite("0B", "0015990001500099"),
                  frame({0x06, 0x03}), frame({0x06, 0x03, 0x0B, 0, 38, 253, 0, 3, 128, 0, 253})},
        WriteCase{"LevelsKeepOnlyTheFourInputs", levelsWrite("F5", "0000000000000000"),
                  frame({0x06, 0x03}), frame({0x06, 0x03, 0x05, 0, 0, 0, 0, 0, 0, 0, 0})},
        // Written on a 255-counts scale (0.0, 1.0, 2.0 V), kept as written.
        WriteCase{"Coefficient0", frame({0x0A, 0x01, 0}), frame({0x0A, 0x03}), frame({0x0A, 0x03, 0})},
        WriteCase{"Coefficient26", frame({0x0A, 0x01, 26}), frame({0x0A, 0x03}), frame({0x0A, 0x03, 26})},
        WriteCase{"Coefficient51", frame({0x0A, 0x01, 51}), frame({0x0A, 0x03}), frame({0x0A, 0x03, 51})},
        WriteCase{"PhoneNumberToBcd", frame(0x02, 0x01, "313812345678"), frame({0x02, 0x03, '3'}),
                  frame({0x02, 0x03, '3', 0x01, 0x38, 0x12, 0x34, 0x56, 0x78})},
        WriteCase{"PasswordChinese", frame({0x01, 0x01, 0x5B, 0xC6, 0x78, 0x01}), frame({0x01, 0x03}),
                  frame({0x01, 0x03, 0x5B, 0xC6, 0x78, 0x01})},
        WriteCase{"PasswordAscii", frame({0x01, 0x01, 0x00, 'a', 0x00, '9'}), frame({0x01, 0x03}),
                  frame({0x01, 0x03, 0x00, 'a', 0x00, '9'})}),
    [](const auto& info) { return std::string(info.param.name); });

// Asks through the protocol instead of looking into the state, so the tests see bit 7 as a tool
// would. Index 11 is the last byte of the reply: eight framing bytes, then 0x05, 0x03, the channel
// code and the routing byte.
std::uint8_t routingByte(Module& module, std::size_t channel) {
  const Outcome reply = module.handle(frame({0x05, 0x03, channelCode(channel)}));
  return reply.reply.at(11);
}

// The mask goes low byte first: "FF" "0F" is 0x0FFF.
TEST(ChannelMask, AllTwelveEnabledShowAsBit7) {
  ModuleState start = factoryDefaults();
  // Every flag starts cleared, so a bit 7 seen later must come from the mask write.
  for (auto& channel : start.channels) channel.enabled = false;
  Module module(start);
  ASSERT_EQ(module.handle(frame(0x07, 0x01, "FF0F")).kind, RequestKind::Write);
  for (std::size_t i = 0; i < ChannelCount; ++i) EXPECT_EQ(routingByte(module, i) & 0x80, 0x80) << "channel " << i;
}

// "03" sets bits 0 and 1 and "01" sets bit 8. Taken in the other order the value would be 0x0301,
// bits 0, 8 and 9, so channels 1 and 9 tell the two readings apart.
TEST(ChannelMask, LowByteComesFirst) {
  Module module;
  ASSERT_EQ(module.handle(frame(0x07, 0x01, "0301")).kind, RequestKind::Write);  // 0x0103
  for (std::size_t i = 0; i < ChannelCount; ++i) {
    const bool expected = i == 0 || i == 1 || i == 8;
    EXPECT_EQ((routingByte(module, i) & 0x80) != 0, expected) << "channel " << i;
  }
}

// Bit 7 means relay 3 in a routing write but the enable flag in a reply. Writing 0x8F to a
// disabled channel must therefore read back as 0x60 + 0x0F = 0x6F; copying the bit across would
// give 0xEF.
TEST(ChannelMask, RoutingWriteKeepsTheEnableFlag) {
  Module module;
  module.handle(frame(0x07, 0x01, "0000"));
  module.handle(frame(0x05, 0x01, "18F"));
  EXPECT_EQ(routingByte(module, 0), 0x6F);
}

// The digit is the relay's number in ASCII; action '_' switches it on and 'Q' switches it off.
struct RelayCase {
  std::uint8_t digit;
  std::uint8_t action;
  std::array<bool, RelayCount> expected;
};

class RelaySwitching : public testing::TestWithParam<RelayCase> {};

TEST_P(RelaySwitching, SwitchesOnlyTheNamedRelay) {
  ModuleState start = factoryDefaults();
  // Relay 2 starts on, so switching it off has a visible effect, and switching another one on
  // shows whether relay 2 is left alone.
  start.relayOutputs = {false, true, false};
  Module module(start);
  const Outcome outcome = module.handle(frame({0x08, GetParam().digit, GetParam().action}));
  EXPECT_EQ(outcome.kind, RequestKind::Write);
  EXPECT_TRUE(outcome.reply.empty());
  EXPECT_EQ(module.state().relayOutputs, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, RelaySwitching,
                         testing::Values(RelayCase{'1', '_', {true, true, false}},
                                         RelayCase{'2', 'Q', {false, false, false}},
                                         RelayCase{'3', '_', {false, true, true}}));

TEST(FactoryReset, RestoresTheDefaultsFromAnyState) {
  Module module;
  module.handle(frame(0x03, 0x01, "FFF"));
  module.handle(frame({0x01, 0x01, 0x5B, 0xC6, 0x78, 0x01}));
  module.handle(frame({0x08, '2', '_'}));
  // Without this check a reset that does nothing could pass, had the writes above also had no
  // effect.
  ASSERT_NE(module.state(), factoryDefaults());
  const Outcome outcome = module.handle(frame({0x00}));
  EXPECT_EQ(outcome.kind, RequestKind::Write);
  EXPECT_TRUE(outcome.reply.empty());
  EXPECT_EQ(module.state(), factoryDefaults());
}

}  // namespace
}  // namespace rx::sim
