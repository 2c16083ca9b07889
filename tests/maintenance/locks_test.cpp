/*
 * Starts the maintenance requests one by one and checks which controls are locked, for how long,
 * and that another command is refused meanwhile. The version query serves as the probe: pressing
 * its button adds a frame at the port only when the tab is usable.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/maintenance/maintenance_bench.h"

namespace rx::test {
namespace {

struct SingleRequest {
  const char* name;
  std::function<void(MaintenanceBench&)> start;
  // Password and analog requests lock the exit and re-select buttons as well; relay and reset
  // requests lock the tab alone.
  Enabled whileHeld;
  int heldMs;
  // Boxes that come when the controls are given back.
  std::function<void(MaintenanceBench&)> onRelease = [](MaintenanceBench&) {};
};

// Another command on the tab: it sends only while the tab is usable.
bool versionQueryGoesOut(MaintenanceBench& b) {
  // Counts frames rather than looking at the last one, since an earlier request is already
  // recorded. A successful probe really sends a request.
  const std::size_t before = b.fake.port.sent.size();
  b.maintenance.version.readButton.press();
  return b.fake.port.sent.size() > before;
}

TEST(MaintenanceLocks, EachRequestHoldsItsControlsUntilItsTimerGivesThemBack) {
  const std::vector<SingleRequest> cases = {
      {"Command5 password query", [](auto& b) { b.maintenance.password.queryButton.press(); },
       AllLocked, 200},
      {"Command4 password set",
       [](auto& b) {
         // Two characters are needed, or the set is refused with a box and nothing is sent or
         // locked.
         b.maintenance.password.passwordField.typeText(u"ab");
         b.maintenance.password.setButton.press();
       },
       AllLocked, 200},
      {"Command9", [](auto& b) { b.maintenance.relays.relay1OnButton.press(); }, TabLocked, 200},
      {"Command10", [](auto& b) { b.maintenance.relays.relay1OffButton.press(); }, TabLocked, 200},
      {"Command11", [](auto& b) { b.maintenance.relays.relay2OnButton.press(); }, TabLocked, 200},
      {"Command12", [](auto& b) { b.maintenance.relays.relay2OffButton.press(); }, TabLocked, 200},
      {"Command13", [](auto& b) { b.maintenance.relays.relay3OnButton.press(); }, TabLocked, 200},
      {"Command14", [](auto& b) { b.maintenance.relays.relay3OffButton.press(); }, TabLocked, 200},
      {"Command15 analog read", [](auto& b) { b.maintenance.analogInputs.readButton.press(); },
       AllLocked, 200},
      {"Command6 factory reset",
       [](auto& b) {
         // Queued first, because the press itself brings up the question and waits for its answer.
         b.fake.boxes.expect(u"是否将短信报警模块恢复出厂参数设置？", IdYes);
         b.maintenance.factoryReset.resetButton.press();
       },
       TabLocked, 1000,
       [](auto& b) { b.fake.boxes.expect(u"请重新给短信报警模块上电！"); }},
  };
  for (const SingleRequest& c : cases) {
    SCOPED_TRACE(c.name);
    MaintenanceBench b;
    c.start(b);
    ASSERT_EQ(b.fake.port.sent.size(), 1u);
    EXPECT_EQ(b.enabled(), c.whileHeld);
    EXPECT_FALSE(versionQueryGoesOut(b)) << "the tab let another command through";

    // Stops one millisecond before the release, at 199 or 999, so a hold that is too short fails
    // here and one that is too long fails after the next tick.
    b.fake.clock.advance(c.heldMs - 1);
    EXPECT_EQ(b.enabled(), c.whileHeld);
    EXPECT_FALSE(versionQueryGoesOut(b));

    // The reset's reminder box comes within the tick that frees the tab, so it must be expected
    // before the clock moves.
    c.onRelease(b);
    b.fake.clock.advance(1);
    EXPECT_EQ(b.enabled(), AllEnabled);
    EXPECT_TRUE(versionQueryGoesOut(b));
  }
}

TEST(MaintenanceLocks, TheControlsComeBackWhetherOrNotAnAnswerCame) {
  MaintenanceBench b;
  b.maintenance.analogInputs.readButton.press();
  b.answer(link::ADRead, {1, 2, 3, 4});
  EXPECT_EQ(b.enabled(), AllLocked) << "an answer does not end the lock early";
  b.fake.clock.advance(100);
  EXPECT_EQ(b.enabled(), AllEnabled);
}

}  // namespace
}  // namespace rx::test
