/*
 * Builds all the windows over a fake platform afresh for each test, and checks at the end that
 * every scripted box was shown.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/windows.h"
#include "link/frame.h"
#include "tests/support/fake_platform.h"

namespace rx::test {

inline const Text NormalModePrompt = u"短信报警模块进入正常模式后，点“确定”按钮";
inline const Text HandshakeTimeoutPrompt = u"请确认连接的端口是否正确，模块是否进入正常工作模式？";

struct ShellTest : ::testing::Test {
  // Must stay above the windows: they are built from its platform and have to be destroyed before
  // it.
  FakePlatform fake;
  app::Windows windows{fake.platform};
  app::PortWindow& portWindow = windows.portWindow;
  app::MainWindow& main = windows.main;
  app::Wait& wait = windows.wait;

  void TearDown() override { EXPECT_TRUE(fake.boxes.allAnswered()) << "a scripted box never came"; }

  std::vector<std::int64_t> sendTimes() const {
    std::vector<std::int64_t> times;
    for (const auto& s : fake.port.sent) times.push_back(s.time);
    return times;
  }
  void answerHandshake() { fake.port.feed(replyFrame(link::Alarm, {3, 5})); }
};

}  // namespace rx::test
