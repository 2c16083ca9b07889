/*
 * Gives each test its own temporary port directory and, on request, a running simulator and a tool
 * connected to it. SetUp sets RX58_PORT_DIR before anything starts, so the link lands in that
 * directory. connect() needs start() first, because it opens sim->portLink().
 */
#include "tests/sim/pty_fixture.h"

#include <stdlib.h>

namespace rx::sim::test {

void PtyFixture::SetUp() {
  std::string pattern = testing::TempDir() + "/rxsim-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  portDir = pattern;
  ::setenv("RX58_PORT_DIR", portDir.c_str(), 1);
}

void PtyFixture::TearDown() {
  tool.reset();
  if (sim) sim->stop();
  std::filesystem::remove_all(portDir);
}

SimOptions fastOptions() {
  SimOptions options;
  options.pacing = false;
  options.latency = std::chrono::milliseconds(0);
  return options;
}

Simulator& PtyFixture::start(SimOptions options) {
  sim = std::make_unique<Simulator>(std::move(options));
  sim->start();
  return *sim;
}

ToolSide& PtyFixture::connect() {
  tool = std::make_unique<ToolSide>(sim->portLink());
  return *tool;
}

}  // namespace rx::sim::test
