// Message boxes: the flags give the buttons and the icon, the title stays as given,
// and the button pressed comes back as its number.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "qt/qt_message_box.h"
#include "tests/qt/answer_box.h"

namespace rx::qt {
namespace {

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

}  // namespace
}  // namespace rx::qt
