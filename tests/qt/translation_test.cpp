// The core's Chinese texts as the operator reads them: unchanged in Chinese, whole in
// English, composite texts by their pattern with each piece translated.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <cerrno>

#include "config/channel_rows.h"
#include "config/config_texts.h"
#include "config/configuration_file.h"
#include "files/file_texts.h"
#include "platform/texts.h"
#include "qt/qt_text.h"
#include "qt/translation.h"

namespace rx::qt {
namespace {

// Checks what shown() makes of the core's texts in either language. The fixture puts English in
// force for one test and Chinese back afterwards, since the chosen language is shared state that
// outlives a test. The English tests run tables of texts, some whole, some filled in from a
// pattern, some composed by the config and files code, against the sentences expected. The Chinese
// test wants the same kinds of text back unchanged, and the last test calls useLanguage itself and
// reads the labels of widgets made after each switch.
class InEnglish : public testing::Test {
 protected:
  void SetUp() override { useLanguage(Language::English); }
  // Runs even when a failed ASSERT ends the test body early, so a broken English test does not
  // leave English behind for InChinese.
  void TearDown() override { useLanguage(Language::Chinese); }
};

// shown() gets the finished Chinese text, not the pattern and its pieces as separate arguments.
// The usermod case shows why pieces go by number and not by position: %2 and %3 each stand twice
// in the pattern, the second time in reverse order, and "ann" and "dialout" must land correctly in
// both places.
TEST_F(InEnglish, WholeTextsAndFilledPatterns) {
  const struct {
    Text chinese;
    QString english;
  } cases[] = {
      {RX_TR("rx", "查  询"), QStringLiteral("Query")},
      {RX_TR("rx", "串口已经打开，请关闭其它程序重试"), QStringLiteral("Port busy: close the other program and try again")},
      {fillIn(RX_TR("rx", "当前通信串口：  %1"), {u"COM5"}), QStringLiteral("Serial port: COM5")},
      // Pieces that are texts of their own translate too; a port name stays.
      {config::rowFieldName(9, config::LevelHeading), QStringLiteral("AI2 low Alarm level")},
      {config::rowFieldName(0, config::numberCaption(3)), QStringLiteral("DI1 Number 3")},
      // The more specific pattern wins over "%1 %2".
      {fillIn(RX_TR("rx", "无法打开串口 %1：%2"), {u"/dev/ttyUSB0", u"Permission denied"}),
       QStringLiteral("Cannot open serial port /dev/ttyUSB0: Permission denied")},
      {fillIn(RX_TR("rx", "没有权限打开串口 %1，请将当前用户 %2 加入 %3 组（sudo usermod -aG %3 %2），重新登录后再试"),
              {u"/dev/ttyS0", u"ann", u"dialout"}),
       QStringLiteral("No permission to open serial port /dev/ttyS0: add user ann to group dialout "
                      "(sudo usermod -aG dialout ann), then log in again and try again")},
      {fillIn(RX_TR("rx", "请等待%1"), {u">>>"}), QStringLiteral("Please wait>>>")},
      // What the operator typed or the module holds is no catalogue text.
      {u"13500000000", QStringLiteral("13500000000")},
      {u"温度报警", QStringLiteral("温度报警")},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the Chinese source printed with it
  // tells which row failed.
  for (const auto& c : cases) EXPECT_EQ(shown(c.chinese), c.english) << utf8(c.chinese);
}

// Messages the core glues from several patterns, some nested, read as one sentence.
TEST_F(InEnglish, MessagesBuiltFromSeveralPatterns) {
  // Already a composed name. In the differences case it becomes a piece of one difference line,
  // which is in turn part of the whole message, so translation has to work through the levels.
  const Text alarmLevel = config::rowFieldName(9, config::LevelHeading);
  const struct {
    Text chinese;
    // For the system error the number is filled in from EXDEV itself, because errno values are up
    // to the platform.
    QString english;
  } cases[] = {
      {config::FileProblem{"a.json", 3, "channels.DI1.relay", config::RelayRule}.message(),
       QStringLiteral("Configuration file \"a.json\" line 3, \"channels.DI1.relay\": Must be a whole number from 0 to 3 (0: no relay)")},
      {config::FileProblem{"a.json", 2, "", config::NotJsonRule}.message(),
       QStringLiteral("Configuration file \"a.json\" line 2: Not valid JSON (UTF-8)")},
      {config::FileProblem{"a.json", 0, "alarm", config::ObjectRule}.message(),
       QStringLiteral("Configuration file \"a.json\", \"alarm\": Must be an object { … }")},
      {config::FileProblem{"/tmp", 0, "", config::cannotReadRule(config::FolderReason)}.message(),
       QStringLiteral("Configuration file \"/tmp\": Cannot read: A folder was chosen")},
      {config::FileProblem{"a.json", 0, "", config::cannotReadRule(config::FileNotFoundReason)}.message(),
       QStringLiteral("Configuration file \"a.json\": Cannot read: File not found")},
      {config::FileProblem{"a.json", 0, "", config::cannotReadRule(config::NoReadRightsReason)}.message(),
       QStringLiteral("Configuration file \"a.json\": Cannot read: No permission to read the file")},
      {config::FileProblem{"fifo", 0, "", config::cannotReadRule(config::NotRegularFileReason)}.message(),
       QStringLiteral("Configuration file \"fifo\": Cannot read: Not a regular file")},
      {config::FileProblem{"a.json", 0, "", config::cannotSaveRule(config::systemErrorReason(EXDEV))}.message(),
       QStringLiteral("Configuration file \"a.json\": Cannot save: System error %1 (EXDEV)").arg(EXDEV)},
      {files::differencesMessage("a.json", {{{}, alarmLevel, u"8.0 V", u"7.5 V"}, {{}, u"报警次数", u"3", u"5"}}),
       QStringLiteral("The module differs from configuration file \"a.json\":\nAI2 low Alarm level: file 8.0 V, module 7.5 V\n"
                      "Alarm count: file 3, module 5")},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.chinese), c.english) << utf8(c.chinese);
}

TEST(InChinese, EveryTextStaysAsItIs) {
  // The comparisons below mean nothing in another language, so the test stops here if an earlier
  // one in the same process left English on.
  ASSERT_EQ(currentLanguage(), Language::Chinese);
  // One text of each kind: whole, filled in and composed. The expected side is the bare conversion
  // to QString, so even the double spaces must survive.
  for (const Text& text : {Text(RX_TR("rx", "查  询")), fillIn(RX_TR("rx", "当前通信串口：  %1"), {u"COM5"}),
                           config::rowFieldName(9, config::LevelHeading)})
    EXPECT_EQ(shown(text), toQString(text));
}

// Qt's own texts follow the choice too: a message box's standard buttons and the file
// dialog. Chinese again after English shows that the languages do not pile up.
TEST(QtsOwnTexts, FollowTheChosenLanguage) {
  const struct {
    Language language;
    QString ok, cancel, yes, no, lookIn;
  } cases[] = {
      {Language::Chinese, "确定", "取消", "是(&Y)", "否(&N)", "查找范围："},
      {Language::English, "OK", "Cancel", "&Yes", "&No", "Look in:"},
      {Language::Chinese, "确定", "取消", "是(&Y)", "否(&N)", "查找范围："},
  };
  // A new box and a new dialog are made after each switch, and neither is shown: their labels can
  // be read without an event loop.
  for (const auto& c : cases) {
    useLanguage(c.language);
    QMessageBox box(QMessageBox::Question, {}, {},
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), c.ok);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), c.cancel);
    // text() returns the label with its "&", which marks the shortcut key; the Chinese labels
    // carry that letter in brackets.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), c.yes);
    EXPECT_EQ(box.button(QMessageBox::No)->text(), c.no);
    QFileDialog dialog;
    // A native dialog may take its labels from the system and not from Qt's translations, so Qt's
    // own dialog is asked for before the label is read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), c.lookIn);
  }
  // The last row already ends in Chinese; this keeps it so for later tests if rows are added or
  // reordered.
  useLanguage(Language::Chinese);
}

}  // namespace
}  // namespace rx::qt
