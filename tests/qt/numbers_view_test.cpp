// The number frame on screen: the fields typed into as an operator does, the names a
// screen reader finds, and the frame on its page of the main window.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "link/frame.h"
#include "numbers/numbers.h"
#include "qt/numbers_view.h"
#include "qt/qt_text.h"
#include "qt/tool_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/tool_fixture.h"
#include "tool/tool.h"

namespace rx::qt {
namespace {

// Types into the five number fields and checks text, colour and messages on both sides: the widget
// on screen and the matching entry of numbers.numberFields. Keys pass from the widget to the core,
// which may refuse them, empty the field or raise a message box, and the result shows in the
// widget again. Captions and accessible names count from 1 while the core's entries count from 0,
// so field(2) belongs to numberFields[1]. The last test builds the whole tool instead, to see the
// frame on its page.
struct NumbersViewTest : test::LinkedShell, ::testing::Test {
  numbers::Numbers numbers{windows};
  std::unique_ptr<QGroupBox> frame{makeNumbersFrame(numbers, nullptr)};

  // The frame must be shown before positions are compared, because Qt lays out a hidden window's
  // children only when it is shown.
  NumbersViewTest() { frame->show(); }

  // Number n (1..5) by the name a screen reader finds it under.
  QLineEdit* field(int n) {
    for (QLineEdit* edit : frame->findChildren<QLineEdit*>())
      if (edit->accessibleName() == QStringLiteral("号码%1").arg(n)) {
        // Looking a field up also moves the focus to it, as stepping into it would.
        edit->setFocus();
        return edit;
      }
    ADD_FAILURE() << "no field 号码" << n;
    return nullptr;
  }
  QPushButton* button(const QString& caption) {
    for (QPushButton* b : frame->findChildren<QPushButton*>())
      if (b->text() == caption) return b;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }
};

TEST_F(NumbersViewTest, FieldsUnderTheirCaptionsAndTheTwoButtons) {
  EXPECT_EQ(frame->title(), QStringLiteral("号码设置"));
  const auto fields = numbers.fields();
  for (int n = 1; n <= 5; ++n) {
    QLineEdit* edit = field(n);
    ASSERT_NE(edit, nullptr);
    // The ten digits and n together make eleven, the full length of a number, so no field is given
    // too much.
    edit->setText(QStringLiteral("1380000000%1").arg(n));
    EXPECT_EQ(toQString(fields[static_cast<std::size_t>(n - 1)]->text()), edit->text());
    const auto captions = frame->findChildren<QLabel*>();
    const auto caption = std::find_if(captions.begin(), captions.end(), [n](QLabel* label) {
      return label->text() == QStringLiteral("号码%1").arg(n);
    });
    ASSERT_NE(caption, captions.end());
    // geometry() is measured from the parent widget and y grows downwards, so a caption above its
    // field has the smaller value.
    EXPECT_LT((*caption)->geometry().bottom(), edit->geometry().top()) << "caption above field " << n;
  }
  QPushButton* set = button(QStringLiteral("设置号码"));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->toolTip(), QStringLiteral("仅设置选中的号码！"));
  ASSERT_NE(button(QStringLiteral("查询号码")), nullptr);
}

TEST_F(NumbersViewTest, ALetterIsRefusedButMarksTheField) {
  QLineEdit* edit = field(2);
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "13");
  // Typing "13" has already marked the field. The mark is cleared so that the one seen afterwards
  // can only come from the refused letter.
  numbers.marks.setMarked(config::alarmNumberField(1), false);
  fake.boxes.expect(u"请输入数字符！");
  QTest::keyClick(edit, Qt::Key_A);
  EXPECT_EQ(edit->text(), QStringLiteral("13"));
  EXPECT_EQ(numbers.numberFields[1].colour(), ChangedColour);
  EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(255, 0, 0));

  // A space is refused with a different message from a letter's, but it marks the field in the
  // same way.
  fake.boxes.expect(u"请输入数字！");
  QTest::keyClick(field(5), Qt::Key_Space);
  EXPECT_EQ(numbers.numberFields[4].colour(), ChangedColour);
}

TEST_F(NumbersViewTest, BackspaceInAnEmptyFieldMarksIt) {
  QLineEdit* edit = field(4);
  ASSERT_NE(edit, nullptr);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), QString());
  // The key changed no text, yet the field is marked, so the mark follows the key press and not a
  // change of content.
  EXPECT_EQ(numbers.numberFields[3].colour(), ChangedColour);
  EXPECT_TRUE(fake.boxes.shown.empty());
}

TEST_F(NumbersViewTest, ATwelfthDigitEmptiesTheFieldWithItsMessage) {
  QLineEdit* edit = field(1);
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "13800000000");
  EXPECT_EQ(edit->text(), QStringLiteral("13800000000"));
  // Eleven digits fit without a message. The twelfth clears the whole field, unlike a letter,
  // which leaves the digits in place.
  fake.boxes.expect(u"请输入11位数字！");
  QTest::keyClick(edit, Qt::Key_1);
  EXPECT_EQ(edit->text(), QString());
  EXPECT_EQ(numbers.numberFields[0].text(), u"");
  EXPECT_EQ(numbers.numberFields[0].colour(), ChangedColour);
}

TEST_F(NumbersViewTest, AnAnsweredNumberIsShownUnmarked) {
  QLineEdit* edit = field(3);
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(button(QStringLiteral("查询号码")), Qt::LeftButton);
  EXPECT_EQ(fake.port.sent.size(), 1u);
  fake.clock.advance(400);  // number 3 is asked for third
  // After 0x33, the ASCII digit 3, the number is packed two decimal digits to a byte: 01 38 12 34
  // 56 78 reads 013812345678, and without its leading zero it is the eleven digits shown.
  answer(link::TelNum, {0x33, 0x01, 0x38, 0x12, 0x34, 0x56, 0x78});
  EXPECT_EQ(edit->text(), QStringLiteral("13812345678"));
  EXPECT_EQ(numbers.numberFields[2].colour(), UnchangedColour);
  // Compared against red only, because the normal text colour depends on the palette in use.
  EXPECT_NE(edit->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST(NumbersOnTheMainWindow, TheFrameIsOnPage1AndLockedWithTheTab) {
  test::FakePlatform fake;
  Tool tool{fake.platform};
  ToolView view{tool};
  fake.connect(tool.windows);
  // The search starts at page 1, so a frame placed on another page would not be found.
  auto* frame = view.main().page(1)->findChild<QGroupBox*>(QStringLiteral("numbersFrame"));
  ASSERT_NE(frame, nullptr);
  auto* edit = frame->findChild<QLineEdit*>(QStringLiteral("numberField(0)"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->accessibleName(), QStringLiteral("号码1"));
  EXPECT_TRUE(edit->isEnabled());

  tool.numbers.queryNumbersButton.press();
  // isEnabled() is also false when a parent is disabled, so locking the tab is enough to show
  // here.
  EXPECT_FALSE(edit->isEnabled()) << "a running sequence locks the tab and the frame in it";
  // Nothing answers: each number is asked for three times, then all are named.
  fake.boxes.expect(u"以下号码未能从模块读取：号码1、号码2、号码3、号码4、号码5\n请确认连接后重新点“查询号码”。");
  // Long enough for all fifteen requests, three for each of five numbers, to go unanswered and for
  // the lock to be lifted.
  fake.clock.advance(20'000);
  EXPECT_TRUE(edit->isEnabled());
}

}  // namespace
}  // namespace rx::qt
