// The controls' event rules the logic relies on.
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace rx {
namespace {

TEST(TextBox, ChangeFollowsEveryDifferentTextAndNestedChangesRunFirst) {
  TextBox box;
  std::vector<Text> seen;
  // The handler writes to the box that is notifying it. The size test ends the recursion, because
  // the empty text it sets is not longer than two characters.
  box.change.connect([&] {
    seen.push_back(box.text());
    if (box.text().size() > 2) box.setText(u"");
  });
  box.setText(u"ab");
  box.setText(u"ab");  // same text: no change
  box.setText(u"abc");
  // "abc" is recorded before the handler clears the box, and the nested change then records "".
  // The repeated "ab" leaves no entry.
  EXPECT_EQ(seen, (std::vector<Text>{u"ab", u"abc", u""}));
  EXPECT_EQ(box.text(), u"");
}

TEST(TextBox, ASwallowedKeyLeavesTheTextAndBackspaceRemovesOne) {
  TextBox box;
  // The key code comes by reference, so a handler can swallow a key by setting it to 0 or let it
  // through by leaving it alone.
  box.keyPress.connect([](int& code) {
    if (code == 'x') code = 0;
  });
  box.typeText(u"axb");
  EXPECT_EQ(box.text(), u"ab");
  box.typeKey(KeyBackspace);
  EXPECT_EQ(box.text(), u"a");
  // Enter reaches the key handlers like other keys but adds no character.
  box.typeKey(KeyEnter);
  EXPECT_EQ(box.text(), u"a");
}

TEST(Controls, NothingReachesAControlInADisabledContainer) {
  Container tab;
  Button button(&tab);
  TextBox box(&tab);
  CheckBox check(&tab);
  int clicks = 0;
  button.click.connect([&] { ++clicks; });
  // The controls themselves stay enabled; disabling their parent is enough to block them.
  tab.setEnabled(false);
  button.press();
  box.typeKey('1');
  check.clickWithMouse();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(box.text(), u"");
  EXPECT_EQ(check.value(), 0);
  tab.setEnabled(true);
  button.press();
  // One click, not two: the press made while the container was disabled is dropped, not kept for
  // later.
  EXPECT_EQ(clicks, 1);
}

TEST(CheckBox, MousePressComesBeforeTheValueAndTheSpaceBarRaisesNoPress) {
  CheckBox box;
  std::vector<std::string> events;
  // The value is read inside the handler, so the recorded text shows whether the event came before
  // or after the toggle.
  box.mouseDown.connect([&] { events.push_back("press at " + std::to_string(box.value())); });
  box.click.connect([&] { events.push_back("value " + std::to_string(box.value())); });
  box.clickWithMouse();
  box.pressSpace();
  box.pressMouse();
  box.setValue(1);
  // The mouse click gives "press at 0" and "value 1", the space bar only "value 0". pressMouse
  // alone raises the press without a toggle, and setValue raises click although no operator was
  // involved.
  EXPECT_EQ(events, (std::vector<std::string>{"press at 0", "value 1", "value 0", "press at 0",
                                              "value 1"}));
}

TEST(ComboBox, AnOperatorPickRaisesChoiceAndAProgramWriteRaisesChange) {
  ComboBox box;
  box.addItem(u"高");
  box.addItem(u"低");
  std::vector<std::string> events;
  box.choice.connect([&] { events.push_back("choice"); });
  box.change.connect([&] { events.push_back("change"); });
  // A pick raises choice alone, so logic listening to change does not hear the operator.
  box.choose(1);
  EXPECT_EQ(box.text(), u"低");
  box.setText(u"高");
  box.setSelectedIndex(0);  // already shows it
  EXPECT_EQ(events, (std::vector<std::string>{"choice", "change"}));
}

// What the box shows after one write or pick, from "高" selected in the items "高", "低".
TEST(ComboBox, TheSelectedIndexFollowsEveryWriteAndPick) {
  struct Case {
    const char* what;
    std::function<void(ComboBox&)> act;
    Text text;
    std::optional<std::size_t> selected;
  };
  // An index past the items is ignored, leaving "高" at 0. Clearing the items removes the selection
  // but keeps the text, so text and index can disagree about whether something is chosen.
  const Case cases[] = {
      {"an item's text", [](ComboBox& b) { b.setText(u"低"); }, u"低", 1},
      {"a text that is no item", [](ComboBox& b) { b.setText(u"?"); }, u"?", std::nullopt},
      {"an empty text", [](ComboBox& b) { b.setText(u""); }, u"", std::nullopt},
      {"a selection", [](ComboBox& b) { b.setSelectedIndex(1); }, u"低", 1},
      {"a selection past the items", [](ComboBox& b) { b.setSelectedIndex(2); }, u"高", 0},
      {"a pick", [](ComboBox& b) { b.choose(1); }, u"低", 1},
      {"the items cleared", [](ComboBox& b) { b.clear(); }, u"高", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComboBox box;
    box.addItem(u"高");
    box.addItem(u"低");
    box.setText(u"高");
    c.act(box);
    EXPECT_EQ(box.text(), c.text);
    EXPECT_EQ(box.selectedIndex(), c.selected);
  }
}

TEST(ComboBox, ItemsOfTheSameTextAreToldApartByTheirIndex) {
  ComboBox box;
  // The text is set while the list is still empty, so nothing is selected until an item with that
  // text arrives.
  box.setText(u"On");
  box.addItem(u"Off");
  box.addItem(u"On");  // the text shown before becomes this item
  EXPECT_EQ(box.selectedIndex(), 1u);
  box.addItem(u"On");
  // Items 1 and 2 both read "On", so a lookup by text would land on 1. The index has to be stored
  // with the selection.
  box.setSelectedIndex(2);
  EXPECT_EQ(box.selectedIndex(), 2u);
  box.choose(1);
  EXPECT_EQ(box.selectedIndex(), 1u);
}

TEST(ProgressBar, ShowsNoMoreThan100) {
  ProgressBar bar;
  // Values are held to 0 through 100 at both ends, so callers may overshoot with their step sums.
  bar.setValue(103);
  EXPECT_EQ(bar.value(), 100);
  bar.setValue(-4);
  EXPECT_EQ(bar.value(), 0);
}

}  // namespace
}  // namespace rx
