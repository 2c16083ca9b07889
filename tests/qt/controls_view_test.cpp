// Buttons, frames, pictures, labels, the progress bar and the status bar, bound to
// their controls.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

#include "platform/controls.h"
#include "qt/controls_view.h"

namespace rx::qt {
namespace {

// A window with a field and a button in a frame, the button counting its clicks.
struct WindowWithFrame : ::testing::Test {
  // The controls come before the window, so the widgets bound to them are destroyed first. The
  // field and the button name the frame as their parent, which is why disabling it reaches them.
  Container frame{nullptr, u"密码设置"};
  TextBox field{&frame};
  Button button{&frame, u"设  置"};
  QWidget window;
  // The window owns this widget and, through it, the field and the button, so the plain pointers
  // here are never deleted by hand.
  QGroupBox* frameWidget = makeFrame(frame, &window);
  QLineEdit* fieldWidget = makeTextBox(field, frameWidget);
  QPushButton* buttonWidget = nullptr;
  int presses = 0;
  std::vector<int> keys;

  // Each test calls this once, after any setting the button must have when its widget is made,
  // such as setCancel. Until then buttonWidget is null.
  void build() {
    buttonWidget = makeButton(button, frameWidget);
    auto* inner = new QVBoxLayout(frameWidget);
    inner->addWidget(fieldWidget);
    inner->addWidget(buttonWidget);
    (new QVBoxLayout(&window))->addWidget(frameWidget);
    button.click.connect([this] { ++presses; });
    field.keyPress.connect([this](int& code) { keys.push_back(code); });
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window, so the keys sent by the tests depend on this wait. A
    // failure returns from build() only, not from the test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    fieldWidget->setFocus();
  }
};

TEST_F(WindowWithFrame, EscPressesTheCancelButtonAndReachesNoField) {
  button.setCancel(true);
  build();
  QTest::keyClick(fieldWidget, Qt::Key_Escape);
  EXPECT_EQ(presses, 1);
  // The cancel button takes Esc before the focused field can raise keyPress, so nothing is
  // recorded.
  EXPECT_TRUE(keys.empty());
  button.setEnabled(false);
  QTest::keyClick(fieldWidget, Qt::Key_Escape);
  // The count stays at 1: a disabled cancel button is not pressed by Esc.
  EXPECT_EQ(presses, 1);
}

TEST_F(WindowWithFrame, EscIsAnOrdinaryKeyWithoutACancelButton) {
  build();
  QTest::keyClick(fieldWidget, Qt::Key_Escape);
  EXPECT_EQ(presses, 0);
  // Without a cancel button the field gets Esc as the character code 27.
  EXPECT_EQ(keys, std::vector<int>{27});
}

TEST_F(WindowWithFrame, ADisabledFrameDisablesEverythingInIt) {
  build();
  // Only the frame is written to; both child widgets must follow, and must ignore the click and
  // the typing that come next.
  frame.setEnabled(false);
  EXPECT_FALSE(fieldWidget->isEnabled());
  EXPECT_FALSE(buttonWidget->isEnabled());
  QTest::mouseClick(buttonWidget, Qt::LeftButton);
  QTest::keyClicks(fieldWidget, "1");
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(keys.empty());
  // Enabling the frame is enough to make the button work again, since its own enabled state was
  // never changed.
  frame.setEnabled(true);
  QTest::mouseClick(buttonWidget, Qt::LeftButton);
  EXPECT_EQ(presses, 1);
}

TEST_F(WindowWithFrame, AButtonFollowsItsEnabledStateAndToolTip) {
  build();
  button.setToolTip(u"设置密码");
  button.setEnabled(false);
  EXPECT_FALSE(buttonWidget->isEnabled());
  // The tool tip was set while the button was still enabled and stays in place once it is
  // disabled.
  EXPECT_EQ(buttonWidget->toolTip(), "设置密码");
  QTest::mouseClick(buttonWidget, Qt::LeftButton);
  EXPECT_EQ(presses, 0);
  button.setEnabled(true);
  QTest::mouseClick(buttonWidget, Qt::LeftButton);
  EXPECT_EQ(presses, 1);
}

TEST(PictureView, AClickPressesThePictureUnlessItIsDisabled) {
  Picture picture;
  int clicks = 0;
  picture.click.connect([&clicks] { ++clicks; });
  picture.setToolTip(u"短信模块");
  // With no parent widget the label belongs to the unique_ptr. It is declared after the picture
  // and therefore goes first.
  std::unique_ptr<QLabel> widget{makePicture(picture, ":/icons/gauge.svg", nullptr)};
  EXPECT_EQ(widget->toolTip(), "短信模块");
  // A picture has no text of its own, so its tool tip also serves as the name for assistive tools.
  EXPECT_EQ(widget->accessibleName(), "短信模块");
  QTest::mouseClick(widget.get(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  picture.setEnabled(false);
  QTest::mouseClick(widget.get(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(LabelAndProgressViews, FollowTheirControls) {
  Label label{nullptr, u"请等待"};
  ProgressBar bar;
  std::unique_ptr<QLabel> labelWidget{makeLabel(label, nullptr)};
  std::unique_ptr<QProgressBar> barWidget{makeProgressBar(bar, nullptr)};
  EXPECT_EQ(labelWidget->text(), "请等待");
  label.setCaption(u"请等待>>");
  EXPECT_EQ(labelWidget->text(), "请等待>>");
  bar.setValue(130);
  // Values above the range stop at its end: 130 shows as 100, while 40 below passes unchanged.
  EXPECT_EQ(barWidget->value(), 100);
  bar.setValue(40);
  EXPECT_EQ(barWidget->value(), 40);
}

TEST(StatusBarView, PanelsShowTheirTextsAndAClickPressesThePanel) {
  StatusBar bar{3};
  std::vector<std::size_t> clicked;
  // Panels are numbered from 1, so in a bar of three the last one is 3, for writing a text and for
  // the reported click alike.
  bar.panelClick.connect([&clicked](std::size_t n) { clicked.push_back(n); });
  std::unique_ptr<QStatusBar> widget{makeStatusBar(bar, nullptr)};
  widget->show();
  bar.setPanel(3, u"2024/5/1 12:00:00");
  // Each panel's label is found by its object name, "Panel" followed by that number.
  auto* clock = widget->findChild<QLabel*>("Panel3");
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->text(), "2024/5/1 12:00:00");
  QTest::mouseClick(clock, Qt::LeftButton);
  QTest::mouseClick(widget->findChild<QLabel*>("Panel1"), Qt::LeftButton);
  EXPECT_EQ(clicked, (std::vector<std::size_t>{3, 1}));
}

}  // namespace
}  // namespace rx::qt
