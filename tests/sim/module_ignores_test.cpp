// Frames the module cannot parse are dropped: no reply, no change.

#include <gtest/gtest.h>

#include "sim/module.h"
#include "tests/sim/frames.h"

namespace rx::sim {
namespace {

using test::frame;

// Hands malformed frames straight to the module, with no line or timing involved, and expects each
// to be reported as ignored, to bring no reply and to leave the factory state untouched. Most
// cases are built with the frame() helpers, and two small functions spoil a good frame where that
// is clearer than spelling out a bad one.
struct IgnoredCase {
  const char* name;
  Bytes frame;
};

class ModuleIgnores : public testing::TestWithParam<IgnoredCase> {};

TEST_P(ModuleIgnores, NeitherAnswersNorChanges) {
  // A new module for each case, so the comparison with the factory defaults cannot be upset by an
  // earlier frame.
  Module module;
  const Outcome outcome = module.handle(GetParam().frame);
  EXPECT_EQ(outcome.kind, RequestKind::Ignored);
  EXPECT_TRUE(outcome.reply.empty());
  // Compares the whole state, which also catches a write that is refused only after part of it was
  // stored.
  EXPECT_EQ(module.state(), factoryDefaults());
}

// Works on a copy. The frame must not be empty, which holds for whatever frame() builds, as it
// starts with the preamble.
Bytes withFirstByte(Bytes bytes, std::uint8_t first) {
  bytes[0] = first;
  return bytes;
}

// Drops the last byte, so the frame ends one short of its full length: the Alarm payload "305"
// becomes "30".
Bytes truncated(Bytes bytes) {
  bytes.pop_back();
  return bytes;
}

// Each case aims at one rule. The message with count 9 really carries nine units, so only the
// limit of 8 can reject it, while the one with count 3 carries just two. In "30a" the lower-case
// digit is the fault, as "70A" is a valid Alarm payload, and "0X0F" has the right length but an X
// among its digits.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ModuleIgnores,
    testing::Values(
        IgnoredCase{"Empty", {}},
        IgnoredCase{"PreambleOnly", frame({})},
        IgnoredCase{"WrongPreamble", withFirstByte(frame({0x03, 0x03}), 0x1E)},
        IgnoredCase{"NoOpByte", frame({0x03})},
        IgnoredCase{"UnknownCommand", frame({0x0C, 0x03})},
        IgnoredCase{"UnknownOp", frame({0x03, 0x02})},
        IgnoredCase{"AnalogReadWithOp3", frame({0x09, 0x03})},
        IgnoredCase{"ChannelMaskRead", frame({0x07, 0x03})},
        IgnoredCase{"FirmwareWrite", frame(0x0B, 0x01, "V9.9.9")},
        IgnoredCase{"MessageReadWithoutCode", frame({0x04, 0x03})},
        IgnoredCase{"MessageReadBadCode", frame({0x04, 0x03, 'D'})},
        IgnoredCase{"RoutingReadBadCode", frame({0x05, 0x03, '0'})},
        IgnoredCase{"PhoneReadBadCode", frame({0x02, 0x03, '6'})},
        IgnoredCase{"AlarmWriteShort", truncated(frame(0x03, 0x01, "305"))},
        IgnoredCase{"AlarmWriteLowerCaseHex", frame(0x03, 0x01, "30a")},
        IgnoredCase{"AlarmWriteNotHex", frame(0x03, 0x01, "G05")},
        IgnoredCase{"MessageWriteCountAbove8", frame({0x04, 0x01, '1', 9, 0, 'a', 0, 'b', 0, 'c', 0, 'd',
                                                     0, 'e', 0, 'f', 0, 'g', 0, 'h', 0, 'i'})},
        IgnoredCase{"MessageWriteFewerUnitsThanCount", frame({0x04, 0x01, '1', 3, 0, 'a', 0, 'b'})},
        IgnoredCase{"MessageWriteBadCode", frame({0x04, 0x01, 'D', 1, 0, 'a'})},
        IgnoredCase{"RoutingWriteRelayBits60", frame(0x05, 0x01, "160")},
        IgnoredCase{"RoutingWriteRelayBitsA0", frame(0x05, 0x01, "1A0")},
        IgnoredCase{"LevelsWriteHexInTenths", frame(0x06, 0x01, "0F1A00000000000000")},
        IgnoredCase{"LevelsWriteShort", truncated(frame(0x06, 0x01, "0F0000000000000000"))},
        IgnoredCase{"ChannelMaskNotHex", frame(0x07, 0x01, "0X0F")},
        IgnoredCase{"PhoneWriteLetter", frame(0x02, 0x01, "11380000000A")},
        IgnoredCase{"PhoneWriteShort", truncated(frame(0x02, 0x01, "113800000000"))},
        IgnoredCase{"PhoneWriteBadCode", frame(0x02, 0x01, "613800000000")},
        IgnoredCase{"PasswordWriteShort", frame({0x01, 0x01, 0x00, 'a', 0x00})},
        IgnoredCase{"CoefficientWriteWithoutByte", frame({0x0A, 0x01})},
        IgnoredCase{"RelayNumber4", frame({0x08, '4', '_'})},
        IgnoredCase{"RelayUnknownAction", frame({0x08, '1', 'X'})},
        IgnoredCase{"RelayWithoutAction", frame({0x08, '1'})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx::sim
