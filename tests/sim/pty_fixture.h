#pragma once
// A simulator on a real pseudo-terminal, published in a private port map
// directory, with the tool's side connected to it.

#include <gtest/gtest.h>

#include <memory>

#include "sim/simulator.h"
#include "tests/sim/tool_side.h"

namespace rx::sim::test {

// Replies at once and unpaced, so only the frame gap costs time.
SimOptions fastOptions();

class PtyFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Simulator& start(SimOptions options);
  ToolSide& connect();

  std::filesystem::path portDir;
  std::unique_ptr<Simulator> sim;
  std::unique_ptr<ToolSide> tool;
};

}  // namespace rx::sim::test
