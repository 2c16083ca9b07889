// Only a query-all waiting for an answer moves on when one is handled.
#include "link/sequence.h"

#include <gtest/gtest.h>

#include "tests/link/link_fixture.h"

namespace rx::test {
namespace {

TEST(Sequence, AdvancesOnlyWithinTheQueryAllsSteps) {
  for (std::uint8_t step : {0, 4, 7, 12, 15, 73, 74, 90, 100, 101, 174, 200, 255}) {
    // A new fixture for each step, so a timer started by one step is not seen by the next.
    LinkFixture f;
    link::Sequence& sequence = f.line.sequence;
    // The steps count down, so the last step is the lower bound; both ends move, and the last step
    // itself goes one below the range.
    const bool moves = step >= link::QueryAllLastStep && step <= link::QueryAllFirstStep;
    sequence.step = step;
    // Starting at 1 tells a refill to 3 from a count left alone.
    sequence.retries = 1;
    f.line.answerTimeout->setEnabled(true);
    sequence.advance();
    EXPECT_EQ(sequence.step, moves ? step - 1 : step) << int(step);
    EXPECT_EQ(sequence.retries, moves ? 3 : 1) << int(step);
    EXPECT_EQ(f.line.answerTimeout->enabled(), !moves) << int(step);
    EXPECT_EQ(f.line.queryStepTimer->enabled(), moves) << int(step);
  }
}

}  // namespace
}  // namespace rx::test
