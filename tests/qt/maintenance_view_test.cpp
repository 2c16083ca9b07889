// The maintenance frames on screen: the password field typed into as an operator does,
// the names a screen reader finds, and answers shown as the core holds them.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "link/frame.h"
#include "maintenance/maintenance.h"
#include "config/shown_text.h"
#include "qt/maintenance_view.h"
#include "qt/qt_text.h"
#include "tests/support/fake_platform.h"

namespace rx::qt {
namespace {

using test::Bytes;
using test::replyFrame;
using test::requestFrame;

// Checks that the maintenance frames and the core objects behind them stay in step. Keys and
// clicks go into the widgets, the requests they cause are read from the fake port, and answer()
// feeds replies back for the widgets to show. Windows is built on the fake platform and
// Maintenance on Windows, so their order of declaration matters. Each test builds just the frame
// it needs and finds its widgets by accessible name or caption.
struct MaintenanceViewTest : ::testing::Test {
  test::FakePlatform fake;
  app::Windows windows{fake.platform};
  maintenance::Maintenance maintenance{windows};

  MaintenanceViewTest() { fake.connect(windows); }
  // Runs after every test body, so the expected message boxes are checked without a line in each
  // test. It uses EXPECT because a fatal assertion is not allowed in a destructor.
  ~MaintenanceViewTest() override { EXPECT_TRUE(fake.boxes.allAnswered()); }

  void answer(std::uint8_t command, const Bytes& payload) {
    fake.port.feed(replyFrame(command, payload));
    // The fake clock moves only when told to, so the frame gap after the last byte has to be
    // passed by hand.
    fake.clock.advance(link::FrameGapMs);
  }

  // Returns null without recording a failure, so callers must check the result before using it.
  static QLineEdit* field(QWidget& frame, const QString& name) {
    for (QLineEdit* edit : frame.findChildren<QLineEdit*>())
      if (edit->accessibleName() == name) return edit;
    return nullptr;
  }
  static QPushButton* button(QWidget& frame, const QString& caption) {
    for (QPushButton* b : frame.findChildren<QPushButton*>())
      if (b->text() == caption) return b;
    return nullptr;
  }
};

// The order of the members matters: frame is built from password, and edit is then looked up in
// frame. As edit can be null, the constructor tests it before setting the focus, and the tests
// assert it first.
struct PasswordViewTest : MaintenanceViewTest {
  maintenance::Password& password = maintenance.password;
  std::unique_ptr<QGroupBox> frame{makePasswordFrame(password, nullptr)};
  QLineEdit* edit = field(*frame, QStringLiteral("密码"));

  PasswordViewTest() {
    frame->show();
    if (edit) edit->setFocus();
  }
  // Chinese text comes from an input method as a commit event, not as key presses, so the
  // keyClicks helper cannot produce it. sendEvent delivers the event before it returns.
  void commit(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
  }
};

TEST_F(PasswordViewTest, TheFieldIsNamedAndShowsPlainCharacters) {
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(frame->title(), QStringLiteral("密码设置"));
  EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
  QTest::keyClicks(edit, "a1");
  EXPECT_EQ(edit->text(), QStringLiteral("a1"));
  EXPECT_EQ(password.passwordField.text(), u"a1");
  EXPECT_EQ(password.passwordField.colour(), ChangedColour);
}

TEST_F(PasswordViewTest, AThirdTypedCharacterEmptiesTheFieldOnScreen) {
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "ab");
  // The expectation comes before the key, because the box appears while the key is being handled.
  fake.boxes.expect(u"请重新输入两个字节的汉字或字符！");
  QTest::keyClick(edit, Qt::Key_C);
  // The third character is not merely dropped: the two already typed go as well, and the field
  // stays marked as changed.
  EXPECT_EQ(edit->text(), QString());
  EXPECT_EQ(password.passwordField.text(), u"");
  EXPECT_EQ(password.passwordField.colour(), ChangedColour);
  QTest::keyClicks(edit, "xy");
  EXPECT_EQ(edit->text(), QStringLiteral("xy")) << "the field takes a new password after that";
}

TEST_F(PasswordViewTest, TwoChineseCharactersFromAnInputMethodGoOutAndComeBack) {
  ASSERT_NE(edit, nullptr);
  commit(QStringLiteral("密码"));
  QPushButton* set = button(*frame, QStringLiteral("设置密码"));
  ASSERT_NE(set, nullptr);
  QTest::mouseClick(set, Qt::LeftButton);
  ASSERT_EQ(fake.port.sent.size(), 1u);
  // Each character goes out as its UTF-16 unit, high byte first: 密 is U+5BC6 and gives 5B C6, 码 is
  // U+7801 and gives 78 01.
  EXPECT_EQ(fake.port.sent[0].bytes, requestFrame({0x01, 0x01, 0x5B, 0xC6, 0x78, 0x01}));

  fake.clock.advance(200);
  QTest::mouseClick(button(*frame, QStringLiteral("查询密码")), Qt::LeftButton);
  // The query empties the field at once, so the text found after the answer can only have come
  // from the answer.
  EXPECT_EQ(edit->text(), QString());
  answer(link::PWS, {0x5B, 0xC6, 0x78, 0x01});
  EXPECT_EQ(edit->text(), QStringLiteral("密码"));
}

// An answer the field could not hold as it came shows what the core holds, unit for unit.
TEST_F(PasswordViewTest, AnUnshowableAnswerShowsTheReplacementCharacter) {
  ASSERT_NE(edit, nullptr);
  password.queryButton.press();
  // The four bytes make two units: U+0000, and D83D, a high surrogate without its partner. Neither
  // can be shown as a character, so each becomes one replacement character and the length stays
  // two.
  answer(link::PWS, {0x00, 0x00, 0xD8, 0x3D});
  const QString replaced = QString(QChar(config::ReplacementCharacter));
  EXPECT_EQ(edit->text(), replaced + replaced);
  EXPECT_EQ(toText(edit->text()), password.passwordField.text());
}

TEST_F(MaintenanceViewTest, TheVersionFieldIsNamedReadOnlyAndCentred) {
  std::unique_ptr<QGroupBox> frame{makeVersionFrame(maintenance.version, nullptr)};
  QLineEdit* edit = field(*frame, QStringLiteral("版本号"));
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isReadOnly());
  // alignment() also carries vertical flags, so the mask leaves just the horizontal part to
  // compare.
  EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QPushButton* query = button(*frame, QStringLiteral("查询版本"));
  ASSERT_NE(query, nullptr);
  EXPECT_EQ(query->toolTip(), QStringLiteral("查询模块的版本号"));
  QTest::mouseClick(query, Qt::LeftButton);
  // 0x80 is outside ASCII and turns into the replacement character, while the characters on both
  // sides of it are kept.
  answer(link::SoftVer, {'V', '2', '.', '1', 0x80, '7'});
  EXPECT_EQ(edit->text(), QStringLiteral("V2.1") + QChar(config::ReplacementCharacter) + "7");
}

TEST_F(MaintenanceViewTest, EachReadingLabelCarriesItsNameAsDescription) {
  std::unique_ptr<QGroupBox> frame{makeAnalogFrame(maintenance.analogInputs, nullptr)};
  std::vector<QLabel*> readings;
  // Searching once per number puts the labels in the order 1 to 4, whatever order findChildren
  // returns them in, so readings[0] is the first input below.
  for (int i = 1; i <= 4; ++i) {
    for (QLabel* label : frame->findChildren<QLabel*>())
      if (label->accessibleDescription() == QStringLiteral("模拟量%1").arg(i)) readings.push_back(label);
  }
  // Guards the indexing further down; a missing description or one used twice would change the
  // count.
  ASSERT_EQ(readings.size(), 4u);
  for (QLabel* reading : readings) {
    EXPECT_TRUE(reading->accessibleName().isEmpty()) << "a name would hide the reading";
    EXPECT_EQ(reading->text(), QStringLiteral("******"));
  }
  QTest::mouseClick(button(*frame, QStringLiteral("读取模拟量")), Qt::LeftButton);
  // Readings are shown to one decimal on a scale of 10: 32 of 255 comes to about 1.25 and shows as
  // 1.3, and 255 shows as 10.0.
  answer(link::ADRead, {0, 32, 128, 255});
  EXPECT_EQ(readings[0]->text(), QStringLiteral("0.0"));
  EXPECT_EQ(readings[1]->text(), QStringLiteral("1.3"));
  EXPECT_EQ(readings[2]->text(), QStringLiteral("5.0"));
  EXPECT_EQ(readings[3]->text(), QStringLiteral("10.0"));
}

TEST_F(MaintenanceViewTest, TheRelayAndResetFramesHoldTheirButtons) {
  std::unique_ptr<QGroupBox> relays{makeRelayFrame(maintenance.relays, nullptr)};
  for (const char* caption : {"继电器1开", "继电器1关", "继电器2开", "继电器2关", "继电器3开", "继电器3关"})
    EXPECT_NE(button(*relays, QString::fromUtf8(caption)), nullptr) << caption;
  QTest::mouseClick(button(*relays, QStringLiteral("继电器2关")), Qt::LeftButton);
  // One click must send exactly one request, and the assertion also guards the index on the next
  // line.
  ASSERT_EQ(fake.port.sent.size(), 1u);
  EXPECT_EQ(fake.port.sent[0].bytes, requestFrame({0x08, 0x32, 0x51}));

  std::unique_ptr<QGroupBox> reset{makeFactoryResetFrame(maintenance.factoryReset, nullptr)};
  EXPECT_EQ(reset->title(), QStringLiteral("恢复出厂设置"));
  // The frame's title has the same words as its button, but button() looks only at push buttons,
  // so the title cannot satisfy this check.
  EXPECT_NE(button(*reset, QStringLiteral("恢复出厂设置")), nullptr);
}

}  // namespace
}  // namespace rx::qt
