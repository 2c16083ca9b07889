// The single requests on the line: each goes with its click; the window comes back 200
// ms later, the version query locks nothing, and a factory reset gives the page back
// after 1000 ms.
#include <gtest/gtest.h>

#include <functional>

#include "tests/wire/wire_bench.h"

namespace rx::test::wire {
namespace {

// Clicks the buttons of the maintenance page on a bench that is already connected, and compares
// the frames sent and the moment the window is given back with a table of times since the click.
// The table test runs its cases through the same steps: prepare, press, run on, compare. The last
// test looks at the factory reset alone, to time its reminder box, which the table does not hold.
struct MaintenanceBench : WireBench {
  MaintenanceBench() { connect(); }
  maintenance::Maintenance& maintenance = tool.maintenance;
};

TEST(WireMaintenance, EachSingleRequestAndWhenTheWindowComesBack) {
  struct Case {
    const char* name;
    std::function<void(MaintenanceBench&)> prepare;  // before the click
    // Looked up through a function because every case builds its own bench, so no button exists
    // yet when the table is written.
    std::function<Button&(MaintenanceBench&)> button;
    // Frames and the giving back share one table, so a case without a GivenBack row, such as the
    // version query, also checks that the window was not locked.
    Table wire;
  };
  const auto nothing = [](MaintenanceBench&) {};
  // The password goes out as two bytes a character, high byte first: "a" is 00 61 and "报" is 62
  // A5. A relay frame ends in the relay's number as an ASCII digit, 31 to 33, then 5F for on or 51
  // for off.
  const Case cases[] = {
      {"password query", nothing, [](MaintenanceBench& b) -> Button& { return b.maintenance.password.queryButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 01 03"}, {200, GivenBack}}},
      {"password set", [](MaintenanceBench& b) { b.maintenance.password.passwordField.typeText(u"a报"); },
       [](MaintenanceBench& b) -> Button& { return b.maintenance.password.setButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 01 01 00 61 62 A5"}, {200, GivenBack}}},
      {"relay 1 on", nothing, [](MaintenanceBench& b) -> Button& { return b.maintenance.relays.relay1OnButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 08 31 5F"}, {200, GivenBack}}},
      {"relay 1 off", nothing, [](MaintenanceBench& b) -> Button& { return b.maintenance.relays.relay1OffButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 08 31 51"}, {200, GivenBack}}},
      {"relay 2 on", nothing, [](MaintenanceBench& b) -> Button& { return b.maintenance.relays.relay2OnButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 08 32 5F"}, {200, GivenBack}}},
      {"relay 2 off", nothing, [](MaintenanceBench& b) -> Button& { return b.maintenance.relays.relay2OffButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 08 32 51"}, {200, GivenBack}}},
      {"relay 3 on", nothing, [](MaintenanceBench& b) -> Button& { return b.maintenance.relays.relay3OnButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 08 33 5F"}, {200, GivenBack}}},
      {"relay 3 off", nothing, [](MaintenanceBench& b) -> Button& { return b.maintenance.relays.relay3OffButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 08 33 51"}, {200, GivenBack}}},
      {"analog read", nothing, [](MaintenanceBench& b) -> Button& { return b.maintenance.analogInputs.readButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 09 01"}, {200, GivenBack}}},
      {"version query", nothing, [](MaintenanceBench& b) -> Button& { return b.maintenance.version.readButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 0B 03"}}},
      {"factory reset",
       [](MaintenanceBench& b) {
         // Both boxes get their answers before the click, in the order they show: the question
         // first, then the reminder.
         b.fake.boxes.expect(u"是否将短信报警模块恢复出厂参数设置？", IdYes);
         b.fake.boxes.expect(u"请重新给短信报警模块上电！", IdOk);
       },
       [](MaintenanceBench& b) -> Button& { return b.maintenance.factoryReset.resetButton; },
       {{0, "1F 2F 3F 4F 5F 6F 7F 8F 00"}, {1000, GivenBack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh bench for each case, so a typed password or a locked window does not carry over to
    // the next.
    MaintenanceBench bench;
    c.prepare(bench);
    bench.press(c.button(bench));
    // Runs on well after the latest row, at 1000, so that a frame sent late or twice would be
    // seen.
    bench.runTo(5000);
    EXPECT_TRUE(sameTable(c.wire, bench.wire()));
  }
}

// The reminder to power the module up comes with the page given back, 1000 ms after
// the reset went out.
TEST(WireMaintenance, TheFactoryResetsReminderComesAfterOneSecond) {
  MaintenanceBench bench;
  // No press gives a negative time, so -1 left here means the reminder never came.
  std::int64_t reminderAt = -1;
  bench.fake.boxes.expect(u"是否将短信报警模块恢复出厂参数设置？", IdYes);
  bench.fake.boxes.expect(u"请重新给短信报警模块上电！", IdOk, [&] { reminderAt = bench.sincePress(); });
  bench.press(bench.maintenance.factoryReset.resetButton);
  bench.runTo(5000);
  EXPECT_EQ(reminderAt, 1000);
}

}  // namespace
}  // namespace rx::test::wire
