// The table as a view of the configuration: change marks and known fields are state
// beside the controls, and shown() holds exactly the known fields.
#include <gtest/gtest.h>

#include <functional>

#include "tests/channels/exchange_bench.h"

namespace rx::test {
namespace {

using config::Field;

// Changes the table through module answers, operator input, program text and whole configurations,
// then asks the marks and shown() what they made of it. A field the table doesn't know is absent
// from shown(), which is different from being empty or zero. ExchangeBench adds shownAnswer and
// press, and its fake clock moves timed work on.
struct TableViewTest : ExchangeBench, ::testing::Test {};

TEST_F(TableViewTest, AColourSetFromOutsideIsNoMarkAndAMarkSetsTheColour) {
  table.markAll(false);
  table.alarmCount.setColour(ChangedColour);
  table.relayBoxes[3].setColour(ChangedColour);
  EXPECT_FALSE(table.marks.marked({Field::AlarmCount}));
  EXPECT_FALSE(table.groupMarked(table.alarmGroup));
  EXPECT_TRUE(table.markedFieldNames().empty());

  // The relay carries no mark at this point, only the foreign colour. setMarked therefore has to
  // set the colour even when the mark itself stays the same, or the stray colour would remain.
  table.marks.setMarked({Field::Relay, 3}, false);
  EXPECT_EQ(table.relayBoxes[3].colour(), UnchangedColour);
  table.marks.setMarked({Field::Message, 2}, true);
  EXPECT_EQ(table.messageFields[2].colour(), ChangedColour);
  EXPECT_TRUE(table.groupMarked(table.stepGroups[2]));
  EXPECT_EQ(table.markedFieldNames(), std::vector<Text>{u"DI3 报警信息"});
}

// From a table nobody has read or touched, one event; then what shown() holds.
TEST_F(TableViewTest, ShownHoldsTheFieldsReadOrEnteredAndLeavesTheOthersOut) {
  struct Case {
    const char* what;
    std::function<void(ExchangeBench&)> act;
    // Receives an empty Configuration and fills in just the fields the case should make known.
    std::function<void(config::Configuration&)> expected;
  };
  const Case cases[] = {
      {"nothing", [](ExchangeBench&) {}, [](config::Configuration&) {}},
      {"a message the module holds as empty",
       [](ExchangeBench& b) { b.shownAnswer(link::AlarmMsg, {'2'}); },
       [](config::Configuration& c) { c.channels[1].message = u""; }},
      {"a message the operator emptied",
       [](ExchangeBench& b) {
         // Typing and deleting again leaves the text as it began, but the field now counts as
         // known, so the message is u"" and not absent.
         b.table.messageFields[4].typeText(u"火");
         b.table.messageFields[4].typeKey(KeyBackspace);
       },
       [](config::Configuration& c) { c.channels[4].message = u""; }},
      {"a message written by the program alone",
       [](ExchangeBench& b) { b.table.messageFields[4].setText(u"火"); }, [](config::Configuration&) {}},
      {"a routing answer",
       [](ExchangeBench& b) { b.shownAnswer(link::MsgSend, {'3', 0xC5}); },
       [](config::Configuration& c) {
         // 0xC5 is 1100 0101: the top bit enables the channel, the next two bits (10) give relay
         // 2, and the low five (00101) are numbers 1 and 3. The code '3' is row 2.
         c.channels[2].enabled = true;
         c.channels[2].relay = 2;
         c.channels[2].numbers = config::NumberSet(0x05);
       }},
      {"one number box clicked: the set is known only whole",
       [](ExchangeBench& b) { b.table.number2Boxes[0].clickWithMouse(); }, [](config::Configuration&) {}},
      {"a level picked",
       [](ExchangeBench& b) { b.table.levelBoxes[3].choose(1); },
       [](config::Configuration& c) { c.channels[3].level = config::Level::Low; }},
      {"a level box showing none of its items",
       [](ExchangeBench& b) {
         // The pick makes the level known, but the text set next matches no item. With no value to
         // report, shown() leaves the level out.
         b.table.levelBoxes[3].choose(1);
         b.table.levelBoxes[3].setText(u"?");
       },
       [](config::Configuration&) {}},
      {"a count typed",
       [](ExchangeBench& b) { b.table.alarmCount.typeText(u"12"); },
       [](config::Configuration& c) { c.alarmCount = 12; }},
      {"a coefficient typed that holds no value yet",
       [](ExchangeBench& b) { b.table.windowCoefficient.typeText(u"."); }, [](config::Configuration&) {}},
      {"a threshold typed",
       [](ExchangeBench& b) { b.table.thresholdFields[1].typeText(u"7.5"); },
       [](config::Configuration& c) { c.channels[5].thresholdTenths = 75; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets a bench of its own, not the fixture's table, so nothing learnt in one case
    // carries over to the next.
    ExchangeBench bench;
    c.act(bench);
    config::Configuration expected;
    c.expected(expected);
    EXPECT_EQ(bench.table.shown(), expected);
  }
}

TEST_F(TableViewTest, AQueryAllForgetsWhatWasKnownAndAWrittenGroupBecomesKnown) {
  table.messageFields[0].typeText(u"甲");
  press(table.setAllButton);
  // Time passes only when the fake clock is advanced. This step is long enough for the set-all to
  // finish and clear the mark.
  fake.clock.advance(20000);
  EXPECT_FALSE(table.marks.marked({Field::Message, 0}));
  EXPECT_EQ(table.shown().channels[0].message, u"甲") << "written, so the module holds it";

  press(table.queryAllButton);
  // The clock has not moved since the press, so the old knowledge goes at the start of the query,
  // not as answers arrive.
  EXPECT_EQ(table.shown(), config::Configuration{}) << "nothing answered yet";
}

TEST_F(TableViewTest, EnterFillsAndMarksOnlyTheFieldsTheConfigurationHolds) {
  table.markAll(false);
  config::Configuration entered;
  entered.channels[0].level = config::Level::Low;
  entered.channels[6].relay = 3;
  // An empty message that is held differs from one left out: it is marked below although the field
  // was already empty.
  entered.channels[6].message = u"";
  entered.windowCoefficientTenths = 15;
  table.enter(entered);
  EXPECT_EQ(table.levelBoxes[0].selectedIndex(), 1u);
  EXPECT_EQ(table.relayBoxes[6].selectedIndex(), 3u);
  EXPECT_EQ(table.windowCoefficient.text(), u"1.5");
  EXPECT_EQ(table.markedFieldNames(),
            (std::vector<Text>{u"DI1 报警电平", u"AI3高 报警继电器", u"AI3高 报警信息", u"窗口系数"}));
  // Entering also makes the fields known, and the comparison is of the whole configuration, so a
  // field learnt beyond those entered would fail it.
  EXPECT_EQ(table.shown(), entered);
}

}  // namespace
}  // namespace rx::test
