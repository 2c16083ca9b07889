// Message boxes: the flags give the buttons and the icon, the title stays as given,
// and the button pressed comes back as its number.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include "qt/qt_message_box.h"
#include "tests/qt/answer_box.h"

namespace rx::qt {
namespace {

// Shows real message boxes and checks their look and their result. show() returns only once a
// button is pressed, so each answer is arranged beforehand through answerNextBox, whose callback
// copies the box's properties while it is open. The copies are compared after show() has returned.
// In the table, the last two rows share their flags and differ only in the button pressed, so the
// result must follow the button.
TEST(QtMessageBox, FlagsGiveButtonsAndIconAndTheAnswerComesBackAsItsNumber) {
  const struct {
    int flags;
    const char16_t* title;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton press;
    int result;
  } cases[] = {
      {MbOk, u"RX58L0103", QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, IdOk},
      {MbOkCancel, u"", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoIcon, QMessageBox::Cancel, IdCancel},
      {MbOkCancel | MbQuestion, u"确认退出", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question,
       QMessageBox::Ok, IdOk},
      {MbExclamation, u"端口错误", QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok, IdOk},
      {MbYesNo | MbExclamation, u"警告！", QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
       QMessageBox::No, IdNo},
      {MbYesNo | MbExclamation, u"警告！", QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
       QMessageBox::Yes, IdYes},
  };
  for (const auto& c : cases) {
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    test::answerNextBox(c.press, [&](QMessageBox& box) {
      buttons = box.standardButtons();
      icon = box.icon();
      title = box.windowTitle();
      text = box.text();
    });
    EXPECT_EQ(QtMessageBox().show(u"确认退出", c.flags, c.title), c.result) << c.flags;
    EXPECT_EQ(buttons, c.buttons) << c.flags;
    EXPECT_EQ(icon, c.icon) << c.flags;
    EXPECT_EQ(title, QString::fromUtf16(c.title)) << c.flags;
    EXPECT_EQ(text, "确认退出");
  }
}

// A long list stays within the screen with OK on it, scrolls, and copies whole; a short
// text stays a plain box.
TEST(QtMessageBox, ALongListScrollsWithinTheScreenAndCopiesWhole) {
  Text list = u"以下字段与模块不同：";
  // With the heading this makes 111 lines, meant to be more than a screen holds at once.
  for (int i = 0; i < 110; ++i) list += u"\nAI" + asciiText(std::to_string(i)) + u" 报警信息：文件 “甲”，模块 “乙”";
  // One flag covers both the scroll area and the copy button, as the two are expected together or
  // not at all.
  const struct {
    Text prompt;
    bool scrolls;
  } cases[] = {{list, true}, {u"确认退出", false}};
  for (const auto& c : cases) {
    QString text;
    int height = 0;
    bool okOnScreen = false;
    QScrollArea* area = nullptr;
    QPushButton* copy = nullptr;
    test::answerNextBox(QMessageBox::Ok, [&](QMessageBox& box) {
      text = box.text();
      height = box.frameGeometry().height();
      const QRect screen = box.screen()->availableGeometry();
      // Button positions are relative to the box, so the corner is turned into screen coordinates
      // before it is compared with the screen's free area.
      const QRect ok(box.button(QMessageBox::Ok)->mapToGlobal(QPoint(0, 0)), box.button(QMessageBox::Ok)->size());
      okOnScreen = screen.contains(ok);
      area = box.findChild<QScrollArea*>();
      copy = box.findChild<QPushButton*>(QStringLiteral("copyMessage"));
      // The copy has to happen here, while the box is still open.
      if (copy != nullptr) copy->click();
    });
    // Emptied before each box, so the text found later cannot be left over from before.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(QtMessageBox().show(c.prompt, MbOk, u"与模块比较"), IdOk);
    EXPECT_EQ(text, QString::fromStdU16String(c.prompt)) << "the text stays whole";
    EXPECT_TRUE(okOnScreen);
    EXPECT_LE(height, QGuiApplication::primaryScreen()->availableGeometry().height());
    // Both pointers were taken while the box was open, so they are only compared with null here
    // and not followed.
    EXPECT_EQ(area != nullptr, c.scrolls);
    EXPECT_EQ(copy != nullptr, c.scrolls);
    if (c.scrolls) {
      EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdU16String(c.prompt));
    }
  }
}

}  // namespace
}  // namespace rx::qt
