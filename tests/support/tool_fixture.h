#pragma once
// The shell linked on the fake platform, with what the tests of the main window's
// sequences ask of it: whether the window is locked, when each request went out after
// a button press, and module answers handled after the frame gap.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/windows.h"
#include "link/frame.h"
#include "tests/support/fake_platform.h"

namespace rx::test {

struct LinkedShell {
  FakePlatform fake;
  app::Windows windows{fake.platform};
  app::MainWindow& main = windows.main;
  app::Wait& wait = windows.wait;

  LinkedShell() {
    fake.connect(windows);
    fake.boxes.shown.clear();  // the connect's own box
  }
  ~LinkedShell() { EXPECT_TRUE(fake.boxes.allAnswered()) << "a scripted box never came"; }

  // The tab, the exit and the re-select button are all disabled.
  bool locked() const {
    return !main.tabs.enabled() && !main.exitButton.enabled() && !main.choosePortButton.enabled();
  }
  bool unlocked() const {
    return main.tabs.enabled() && main.exitButton.enabled() && main.choosePortButton.enabled();
  }

  // When the last button was pressed.
  std::int64_t start = 0;
  void press(Button& button) {
    start = fake.clock.now();
    button.press();
  }
  // The time of every write, counted from the last press.
  std::vector<std::int64_t> sendTimes() const {
    std::vector<std::int64_t> times;
    for (const auto& s : fake.port.sent) times.push_back(s.time - start);
    return times;
  }
  std::vector<Bytes> sentFrames() const {
    std::vector<Bytes> frames;
    for (const auto& s : fake.port.sent) frames.push_back(s.bytes);
    return frames;
  }

  // A module answer, handled once the line has been quiet for the frame gap.
  void answer(std::uint8_t command, const Bytes& payload) {
    fake.port.feed(replyFrame(command, payload));
    fake.clock.advance(link::FrameGapMs);
  }
};

}  // namespace rx::test
