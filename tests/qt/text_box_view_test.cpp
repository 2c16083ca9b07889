// The line edit bound to a text box: every typed character through the key event first,
// every change of the text into the control, and the control's text back on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "platform/controls.h"
#include "qt/controls_view.h"
#include "qt/qt_message_box.h"
#include "qt/qt_text.h"
#include "tests/qt/answer_box.h"

namespace rx::qt {
namespace {

// Binds a real QLineEdit to a TextBox through makeTextBox and compares the two after typing,
// pasting, input method commits and changes by the program. A typed character goes to keyPress
// first, where a handler may let it through, replace it or set it to 0 to swallow it; only then
// does the text change, reach the box and raise change. shown reads the screen's side and held the
// control's, and they should agree after each step. The box is declared before the edit, so it
// outlives the widget bound to it.
struct TextBoxViewTest : ::testing::Test {
  TextBox box;
  std::unique_ptr<QLineEdit> edit{makeTextBox(box, nullptr)};
  std::vector<int> keys;

  TextBoxViewTest() {
    // Connected before a test's own handler, so keys holds each code as typed, even one that is
    // swallowed afterwards.
    box.keyPress.connect([this](int& code) { keys.push_back(code); });
    edit->show();
    edit->setFocus();
  }
  void commit(const QString& text) {
    // Sent straight to the edit, as an input method does, so no QKeyEvent is involved.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit.get(), &event);
  }
  QString shown() const { return edit->text(); }
  QString held() const { return toQString(box.text()); }
};

TEST_F(TextBoxViewTest, ASwallowedKeyLeavesTheTextAsItWas) {
  box.keyPress.connect([](int& code) {
    if ((code < '0' || code > '9') && code != KeyBackspace) code = 0;
  });
  QTest::keyClicks(edit.get(), "1a2");
  EXPECT_EQ(keys, (std::vector<int>{'1', 'a', '2'}));
  EXPECT_EQ(shown(), "12");
  EXPECT_EQ(held(), "12");
}

TEST_F(TextBoxViewTest, EachKeyReachesTheHandlerWithItsCharacterCode) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text;
    int code;
  } cases[] = {
      {Qt::Key_A, Qt::NoModifier, u"a", 'a'},           {Qt::Key_A, Qt::ShiftModifier, u"A", 'A'},
      {Qt::Key_Backspace, Qt::NoModifier, u"\b", 8},    {Qt::Key_Return, Qt::NoModifier, u"\r", 13},
      {Qt::Key_Enter, Qt::KeypadModifier, u"\r", 13},   {Qt::Key_V, Qt::ControlModifier, u"\x16", 22},
      {Qt::Key_V, Qt::ControlModifier, u"v", 22},       {Qt::Key_C, Qt::ControlModifier, u"\x03", 3},
      {Qt::Key_Escape, Qt::NoModifier, u"\x1b", 27},    {Qt::Key_unknown, Qt::NoModifier, u"中", 0x4E2D},
  };
  for (const auto& c : cases) {
    // Cleared for each case, because a click is a press and a release and the two together must
    // give exactly one code.
    keys.clear();
    // The text is passed apart from the key, so Ctrl+V can be tried both as the control character
    // and as a plain v; either must give 22.
    QTest::sendKeyEvent(QTest::Click, edit.get(), c.key, QString::fromUtf16(c.text), c.modifiers);
    EXPECT_EQ(keys, std::vector<int>{c.code}) << "key " << c.key;
  }
}

TEST_F(TextBoxViewTest, CursorKeysAndDeleteRaiseNoKeyEventButDeleteStillEdits) {
  QTest::keyClicks(edit.get(), "abc");
  // Drops the codes of a, b and c, so that what is left comes from the cursor keys and Delete
  // alone.
  keys.clear();
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down})
    QTest::keyClick(edit.get(), key);
  QTest::keyClick(edit.get(), Qt::Key_Home);
  QTest::keyClick(edit.get(), Qt::Key_Delete);
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(held(), "bc");
}

TEST_F(TextBoxViewTest, AHandlerThatChangesTheCodeTypesItsCharacterInstead) {
  box.keyPress.connect([](int& code) {
    // The difference is 32, so 97 for a becomes 65 for A. The # turns into a backspace that takes
    // the B away: A, AB, A, AC.
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
    if (code == '#') code = KeyBackspace;
  });
  QTest::keyClicks(edit.get(), "ab#c");
  EXPECT_EQ(shown(), "AC");
  EXPECT_EQ(held(), "AC");
}

TEST_F(TextBoxViewTest, CtrlVPastesOnlyWhenTheHandlerLetsItThrough) {
  QApplication::clipboard()->setText(QStringLiteral("789"));
  bool swallowPaste = true;
  box.keyPress.connect([&swallowPaste](int& code) {
    if (code == 22 && swallowPaste) code = 0;
  });
  QTest::keyClick(edit.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(held(), "");
  swallowPaste = false;
  QTest::keyClick(edit.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(held(), "789");
}

TEST_F(TextBoxViewTest, EveryChangeOfTheTextReachesTheControlHoweverMade) {
  int changes = 0;
  box.change.connect([&changes] { ++changes; });
  QTest::keyClicks(edit.get(), "12");
  EXPECT_EQ(changes, 2);
  edit->undo();
  // How much one undo takes back is up to QLineEdit, so only a difference from 12 and agreement
  // between both sides are asked for.
  EXPECT_NE(held(), "12");
  EXPECT_EQ(held(), shown());
  QApplication::clipboard()->setText(QStringLiteral("x"));
  edit->paste();  // the context menu's paste: no key event
  EXPECT_TRUE(held().endsWith("x"));
  EXPECT_EQ(held(), shown());
  EXPECT_EQ(keys.size(), 2u);
  // Two typed characters, one undo and one paste.
  EXPECT_EQ(changes, 4);
}

TEST_F(TextBoxViewTest, AChangeHandlerMayEmptyTheFieldWhileItChanges) {
  int changes = 0;
  box.change.connect([this, &changes] {
    ++changes;
    // setText raises change again from inside this handler. The nested call finds an empty text
    // and stops there.
    if (box.text().size() > 3) box.setText(Text{});  // a rule that rejects the text
  });
  QTest::keyClicks(edit.get(), "1234");
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(held(), "");
  EXPECT_EQ(edit->cursorPosition(), 0);
  QTest::keyClicks(edit.get(), "56");
  EXPECT_EQ(shown(), "56");
  QApplication::clipboard()->setText(QStringLiteral("789"));
  // 56 and 789 make five characters, so the rule empties the field again.
  edit->paste();
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(held(), "");
  EXPECT_EQ(changes, 4 + 1 + 2 + 2);  // each text once, each emptying once
}

TEST_F(TextBoxViewTest, AChangeHandlerMayAskInAMessageBoxBeforeEmptyingTheField) {
  QtMessageBox boxes;
  box.change.connect([this, &boxes] {
    // Also ends the nested change that emptying the field raises, so the box is not shown a second
    // time.
    if (box.text().find(u'x') == Text::npos) return;
    // The answer must be arranged first, since msgBox does not return until the box is answered.
    test::answerNextBox(QMessageBox::Ok);
    msgBox(boxes, u"输入错误");
    box.setText(Text{});
  });
  QTest::keyClicks(edit.get(), "12x");
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(held(), "");
  QTest::keyClicks(edit.get(), "3");
  EXPECT_EQ(shown(), "3");
}

TEST_F(TextBoxViewTest, AnInputMethodCommitIsTypedOneCharacterAtATime) {
  std::vector<QString> textAtEachKey;
  box.keyPress.connect([this, &textAtEachKey](int& code) {
    // Noted before the character goes in: empty at 你, then 你 at both 好 and 吗, because 好 is
    // swallowed.
    textAtEachKey.push_back(held());
    if (code == u'好') code = 0;
  });
  commit(QStringLiteral("你好吗"));
  EXPECT_EQ(keys, (std::vector<int>{u'你', u'好', u'吗'}));
  EXPECT_EQ(textAtEachKey, (std::vector<QString>{"", "你", "你"}));
  EXPECT_EQ(shown(), "你吗");
  EXPECT_EQ(held(), "你吗");
}

TEST_F(TextBoxViewTest, AComposedTextIsNoTextUntilCommitted) {
  // Carries only preedit text and no commit string, so the edit may display it but the control
  // must not hear of it.
  QInputMethodEvent composing(QStringLiteral("ni"), {});
  QApplication::sendEvent(edit.get(), &composing);
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(held(), "");
  commit(QStringLiteral("你"));
  EXPECT_EQ(keys, std::vector<int>{u'你'});
  EXPECT_EQ(shown(), "你");
}

TEST_F(TextBoxViewTest, TheProgramsTextColourAndFlagsShow) {
  box.setText(u"13812345678");
  EXPECT_EQ(shown(), "13812345678");
  box.setColour(ChangedColour);
  EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
  box.setColour(UnchangedColour);
  EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), QColor(15, 0, 0));
  box.setColour(DefaultTextColour);
  // Compared with the application's palette and not a fixed colour, since the default depends on
  // the style in use.
  EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text),
            QApplication::palette(edit.get()).color(QPalette::Active, QPalette::Text));

  box.setCentred(true);
  // alignment also carries the vertical flags, so they are masked off before comparing.
  EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  box.setReadOnly(true);
  EXPECT_TRUE(edit->isReadOnly());
  // A read-only box must not even raise the key event, so a handler never sees keys that cannot
  // edit.
  QTest::keyClicks(edit.get(), "9");
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(held(), "13812345678");
}

}  // namespace
}  // namespace rx::qt
