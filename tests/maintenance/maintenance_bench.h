#pragma once
// The main window, linked on a fake platform, with the maintenance commands on it.

#include <gtest/gtest.h>

#include <ostream>

#include "maintenance/maintenance.h"
#include "tests/support/tool_fixture.h"

namespace rx::test {

// Which of the tab, the exit button and the re-select button are enabled.
struct Enabled {
  bool tab;
  bool exit;
  bool reselect;
  bool operator==(const Enabled&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Enabled& e) {
    return out << "{tab " << e.tab << ", exit " << e.exit << ", reselect " << e.reselect << "}";
  }
};

inline constexpr Enabled AllEnabled{true, true, true};
inline constexpr Enabled AllLocked{false, false, false};
inline constexpr Enabled TabLocked{false, true, true};

struct MaintenanceBench : LinkedShell {
  maintenance::Maintenance maintenance{windows};

  Enabled enabled() const {
    return {main.tabs.enabled(), main.exitButton.enabled(), main.choosePortButton.enabled()};
  }

  // Box i since the bench was set up showed these buttons, icon and title.
  void expectBox(std::size_t i, int flags, const Text& title) const {
    ASSERT_GT(fake.boxes.shown.size(), i);
    EXPECT_EQ(fake.boxes.shown[i].flags, flags);
    EXPECT_EQ(utf8(fake.boxes.shown[i].title), utf8(title));
  }

  // The request written last; empty when nothing was written.
  Bytes lastSent() const { return fake.port.sent.empty() ? Bytes{} : fake.port.sent.back().bytes; }
};

}  // namespace rx::test
