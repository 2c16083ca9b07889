// The list box bound to a ComboBox: the operator's pick is a choice, the program's
// write is not, and a swallowed key does nothing at all.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>

#include "platform/controls.h"
#include "qt/controls_view.h"
#include "qt/qt_text.h"

namespace rx::qt {
namespace {

// Checks that a QComboBox and its ComboBox control stay in step, and that picks by the operator
// are told apart from writes by the program. Separate counters record choice and change, and a
// list records the key codes offered to keyPress. The fixture fills the list and selects the first
// entry before it connects the counters, so the setup is not counted. Tests then act through the
// widget or through the control and look at the other side.
struct ComboBoxViewTest : ::testing::Test {
  ComboBox box;
  std::unique_ptr<QComboBox> widget{makeComboBox(box, nullptr)};
  int choices = 0;
  int changes = 0;
  std::vector<int> keys;

  ComboBoxViewTest() {
    for (const char16_t* item : {u"Alpha", u"Beta", u"Gamma"}) box.addItem(item);
    box.setSelectedIndex(0);
    box.choice.connect([this] { ++choices; });
    box.change.connect([this] { ++changes; });
    box.keyPress.connect([this](int& code) { keys.push_back(code); });
    widget->show();
  }

  // The operator opens the list and clicks an entry.
  void pickFromList(int row) {
    // The popup may not be visible at once, so the helper waits for it before asking where an
    // entry lies. A failed wait leaves only this helper; the test itself goes on and fails on its
    // own expectations.
    widget->showPopup();
    QAbstractItemView* list = widget->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    const QRect entry = list->visualRect(list->model()->index(row, 0));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the view
    // around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
  }
  QString held() const { return toQString(box.text()); }
};

TEST_F(ComboBoxViewTest, AnOperatorsPickIsAChoiceAndNoChange) {
  pickFromList(2);
  EXPECT_EQ(choices, 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(held(), "Gamma");
  EXPECT_EQ(widget->currentText(), "Gamma");
}

TEST_F(ComboBoxViewTest, TheProgramsWriteShowsWithoutAChoice) {
  box.setText(u"Beta");
  EXPECT_EQ(widget->currentText(), "Beta");
  box.setText(u"Delta");  // not in the list: still shown
  // No row matches "Delta", so the widget has no current index and the text appears as its
  // placeholder.
  EXPECT_EQ(widget->currentIndex(), -1);
  EXPECT_EQ(widget->placeholderText(), "Delta");
  box.clear();
  box.addItem(u"Delta");
  EXPECT_EQ(widget->count(), 1);
  EXPECT_EQ(widget->currentText(), "Delta");
  EXPECT_EQ(choices, 0);
  // The two setText calls account for both changes; clearing and refilling the list add none.
  EXPECT_EQ(changes, 2);
}

TEST_F(ComboBoxViewTest, TheViewShowsTheSelectedItemAndAPickSelectsIt) {
  box.clear();
  // Two equal texts make the row the only way to tell the items apart, so a view that compared
  // texts would miss the move from 0 to 1 below.
  for (const char16_t* item : {u"Same", u"Same", u"Other"}) box.addItem(item);
  box.setSelectedIndex(1);
  EXPECT_EQ(widget->currentIndex(), 1);
  pickFromList(0);
  EXPECT_EQ(box.selectedIndex(), 0u);
  box.setSelectedIndex(1);
  EXPECT_EQ(widget->currentIndex(), 1) << "the same text, another item";
}

TEST_F(ComboBoxViewTest, ASwallowedKeyDoesNotSearchTheList) {
  // The fixture's recorder was connected first and still sees 'g'; this later handler then sets
  // the code to 0, which swallows the key.
  box.keyPress.connect([](int& code) { code = 0; });
  QTest::keyClick(widget.get(), 'g');
  EXPECT_EQ(keys, std::vector<int>{'g'});
  EXPECT_EQ(widget->currentText(), "Alpha");
  EXPECT_EQ(held(), "Alpha");

  widget->showPopup();  // nor in the open list
  QTest::keyClick(widget->view(), 'g');
  QTest::keyClick(widget->view(), Qt::Key_Return);
  // Return in the open list is not offered to keyPress, so only the two 'g' presses are recorded.
  EXPECT_EQ(keys, (std::vector<int>{'g', 'g'}));
  EXPECT_EQ(held(), "Alpha");
  EXPECT_EQ(choices, 1);  // Enter picked the entry that was current
}

TEST_F(ComboBoxViewTest, AKeyLetThroughSearchesTheListAsAPick) {
  QTest::keyClick(widget.get(), 'g');
  EXPECT_EQ(keys, std::vector<int>{'g'});
  // The search moves from "Alpha" to the entry starting with g, and counts as one choice just as a
  // mouse pick does.
  EXPECT_EQ(held(), "Gamma");
  EXPECT_EQ(choices, 1);
}

TEST_F(ComboBoxViewTest, TheColourShows) {
  box.setColour(ChangedColour);
  EXPECT_EQ(widget->palette().color(QPalette::Active, QPalette::ButtonText), QColor(255, 0, 0));
}

}  // namespace
}  // namespace rx::qt
