#pragma once
// The whole tool on the fake platform, driven only as an operator drives it, with its
// traffic since the last button press read back as a wire table.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tests/wire/wire_table.h"
#include "tool/tool.h"

namespace rx::test::wire {

inline const Text NormalModePrompt = u"短信报警模块进入正常模式后，点“确定”按钮";

struct WireBench {
  FakePlatform fake;
  Tool tool{fake.platform};
  app::MainWindow& main = tool.windows.main;

  WireBench() {
    for (Control* control : {static_cast<Control*>(&main.tabs), static_cast<Control*>(&main.exitButton),
                             static_cast<Control*>(&main.choosePortButton)})
      control->viewChanged.connect([this] { noteGivenBack(); });
  }
  WireBench(const WireBench&) = delete;
  WireBench& operator=(const WireBench&) = delete;
  ~WireBench() { EXPECT_TRUE(fake.boxes.allAnswered()) << "a scripted box never came"; }

  // Port window, connect, a module that answers the handshake at once: the main window.
  void connect() {
    fake.connect(tool.windows);
    fake.boxes.shown.clear();
  }

  void press(Button& button) {
    start_ = fake.clock.now();
    firstSent_ = fake.port.sent.size();
    givenBack_.clear();
    button.press();
  }
  // The time since the last press.
  std::int64_t sincePress() const { return fake.clock.now() - start_; }
  void runTo(std::int64_t msSincePress) { fake.clock.advanceTo(start_ + msSincePress); }

  // Every write since the last press, and each time the window came back, in the order
  // they happened.
  Table wire() const {
    Table rows;
    std::size_t back = 0;
    for (std::size_t k = firstSent_; k <= fake.port.sent.size(); ++k) {
      for (; back < givenBack_.size() && givenBack_[back].first == k; ++back)
        rows.push_back({givenBack_[back].second - start_, GivenBack});
      if (k < fake.port.sent.size()) rows.push_back({fake.port.sent[k].time - start_, hex(fake.port.sent[k].bytes)});
    }
    return rows;
  }

 private:
  bool allUsable() const { return main.tabs.enabled() && main.exitButton.enabled() && main.choosePortButton.enabled(); }
  void noteGivenBack() {
    const bool usable = allUsable();
    if (usable && !wasUsable_) givenBack_.emplace_back(fake.port.sent.size(), fake.clock.now());
    wasUsable_ = usable;
  }

  std::int64_t start_ = 0;
  std::size_t firstSent_ = 0;
  bool wasUsable_ = true;
  // How many writes had gone out, and the time, whenever the window came back.
  std::vector<std::pair<std::size_t, std::int64_t>> givenBack_;
};

}  // namespace rx::test::wire
