// The check box bound to a CheckBox: the mouse going down is its own event, raised
// before the value changes; the space bar changes the value without it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <memory>
#include <string>

#include "platform/controls.h"
#include "qt/controls_view.h"

namespace rx::qt {
namespace {

// Puts synthetic mouse and key input on a real QCheckBox and checks which events its CheckBox
// control raises, and with what value. Both event handlers append to one list, writing the event's
// name and the control's value at that moment, so a single comparison covers order and timing.
// Writes also go the other way, from the control to the widget, for the value and the colour. The
// control is declared before the widget bound to it and so outlives it.
struct CheckBoxViewTest : ::testing::Test {
  CheckBox box{nullptr, u"DI1"};
  std::unique_ptr<QCheckBox> widget{makeCheckBox(box, nullptr)};
  std::vector<std::string> events;

  CheckBoxViewTest() {
    box.mouseDown.connect([this] { events.push_back("down " + std::to_string(box.value())); });
    box.click.connect([this] { events.push_back("click " + std::to_string(box.value())); });
    widget->show();
  }
};

TEST_F(CheckBoxViewTest, AMousePressRaisesItsEventBeforeTheValueChanges) {
  QTest::mousePress(widget.get(), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"down 0"}));
  // The tick happens on release: the press alone left the value at 0, and the click handler
  // already reads 1.
  QTest::mouseRelease(widget.get(), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"down 0", "click 1"}));
  EXPECT_TRUE(widget->isChecked());
}

TEST_F(CheckBoxViewTest, AnyButtonRaisesTheMouseEventButOnlyTheLeftOneTicks) {
  QTest::mouseClick(widget.get(), Qt::RightButton);
  QTest::mouseClick(widget.get(), Qt::MiddleButton);
  // Two clicks leave two "down 0" entries and no "click", because neither button changed the
  // value.
  EXPECT_EQ(events, (std::vector<std::string>{"down 0", "down 0"}));
  EXPECT_EQ(box.value(), 0);
}

TEST_F(CheckBoxViewTest, TheSpaceBarChangesTheValueWithoutAMouseEvent) {
  QTest::keyClick(widget.get(), Qt::Key_Space);
  EXPECT_EQ(events, (std::vector<std::string>{"click 1"}));
  QTest::keyClick(widget.get(), Qt::Key_Space);
  EXPECT_EQ(events, (std::vector<std::string>{"click 1", "click 0"}));
}

TEST_F(CheckBoxViewTest, TheProgramsValueAndColourShow) {
  box.setValue(1);
  EXPECT_TRUE(widget->isChecked());
  // A write by the program raises click too, but no mouse event.
  EXPECT_EQ(events, (std::vector<std::string>{"click 1"}));
  box.setColour(ChangedColour);
  EXPECT_EQ(widget->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
  box.setColour(UnchangedColour);
  EXPECT_EQ(widget->palette().color(QPalette::Active, QPalette::WindowText), QColor(15, 0, 0));
}

TEST_F(CheckBoxViewTest, AClickHandlerThatTakesTheTickBackIsShown) {
  // This handler writes to the control while its click is still being raised, so the widget must
  // follow a change made in the middle of its own click.
  box.click.connect([this] { box.setValue(0); });
  QTest::mouseClick(widget.get(), Qt::LeftButton);
  EXPECT_FALSE(widget->isChecked());
  EXPECT_EQ(box.value(), 0);
}

}  // namespace
}  // namespace rx::qt
