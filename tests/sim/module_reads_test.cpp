// Read requests answered byte for byte from a state the test sets.

#include <gtest/gtest.h>

#include "sim/module.h"
#include "tests/sim/frames.h"
#include "tests/sim/sample_state.h"

namespace rx::sim {
namespace {

using test::frame;
using test::operator+;
using test::sampleState;

// Both byte fields are complete frames, so a case pins the framing as well as the payload. The
// name becomes the suffix of the test's name, so it has to be unique.
struct ReadCase {
  const char* name;
  Bytes request;
  Bytes expected;  // the whole reply
};

class ModuleReads : public testing::TestWithParam<ReadCase> {};

// Each case gets its own module, so no case depends on another. Comparing the whole state
// afterwards catches a read that answers correctly but has a side effect.
TEST_P(ModuleReads, AnswersWithTheReplyLayout) {
  Module module(sampleState());
  const Outcome outcome = module.handle(GetParam().request);
  EXPECT_EQ(outcome.kind, RequestKind::Read);
  EXPECT_EQ(outcome.reply, GetParam().expected);
  EXPECT_EQ(module.state(), sampleState()) << "a read changed the state";
}

// The expected bytes follow from sampleState(). A routing byte is the enable flag in bit 7, the
// relay number in bits 5 and 6 and the phone-number mask in bits 0 to 4: channel '5' is 0x80 + (3
// << 5) + 0x03 = 0xE3. A phone number's eleven digits get a leading zero and are packed two to a
// byte, so 13812345678 becomes 01 38 12 34 56 78. Number '2' is phoneNumbers[1], because the code
// counts from 1. Text carries no length, so an empty message ends after the channel code.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ModuleReads,
    testing::Values(
        ReadCase{"Password", frame({0x01, 0x03}), frame({0x01, 0x03, 0x5B, 0xC6, 0x78, 0x01})},
        ReadCase{"PhoneNumberFirstDigitThenBcd", frame({0x02, 0x03, '2'}),
                 frame({0x02, 0x03, '2', 0x01, 0x38, 0x12, 0x34, 0x56, 0x78})},
        ReadCase{"PhoneNumberDefault", frame({0x02, 0x03, '5'}),
                 frame({0x02, 0x03, '5', 0x01, 0x35, 0x00, 0x00, 0x00, 0x00})},
        ReadCase{"AlarmCountAndInterval", frame({0x03, 0x03}), frame({0x03, 0x03, 7, 30})},
        ReadCase{"AlarmMessageUnitsHighByteFirst", frame({0x04, 0x03, '5'}),
                 frame({0x04, 0x03, '5', 0x62, 0xA5, 0x8B, 0x66})},
        ReadCase{"AlarmMessageEmpty", frame({0x04, 0x03, 'A'}), frame({0x04, 0x03, 'A'})},
        ReadCase{"AlarmMessageEightUnits", frame({0x04, 0x03, 'C'}),
                 frame({0x04, 0x03, 'C', 0x77, 0xED, 0x4F, 0xE1, 0x62, 0xA5, 0x8B, 0x66,
                        0x6A, 0x21, 0x57, 0x57, 0x8B, 0xBE, 0x7F, 0x6E})},
        ReadCase{"RoutingEnabledRelay3Numbers12", frame({0x05, 0x03, '5'}), frame({0x05, 0x03, '5', 0xE3})},
        ReadCase{"RoutingDisabledRelay1Number5", frame({0x05, 0x03, 'A'}), frame({0x05, 0x03, 'A', 0x30})},
        ReadCase{"RoutingEnabledRelay2NoNumbers", frame({0x05, 0x03, 'B'}), frame({0x05, 0x03, 'B', 0xC0})},
        ReadCase{"RoutingDisabledNoRelayAllNumbers", frame({0x05, 0x03, 'C'}), frame({0x05, 0x03, 'C', 0x1F})},
        ReadCase{"LevelsThenThresholdsHighBeforeLow", frame({0x06, 0x03}),
                 frame({0x06, 0x03, 0x05, 1, 2, 3, 4, 250, 251, 252, 255})},
        ReadCase{"AnalogReadAsksWithOp1AnswersWithOp3", frame({0x09, 0x01}),
                 frame({0x09, 0x03, 0, 32, 128, 255})},
        ReadCase{"WindowCoefficient", frame({0x0A, 0x03}), frame({0x0A, 0x03, 26})},
        ReadCase{"FirmwareVersion", frame({0x0B, 0x03}), frame({0x0B, 0x03, 'V', '2', '.', '1', '.', '7'})},
        // Two requests sent within the gap arrive as one frame: the first one counts.
        ReadCase{"TrailingBytesIgnored", frame({0x03, 0x03}) + frame({0x0B, 0x03}),
                 frame({0x03, 0x03, 7, 30})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx::sim
