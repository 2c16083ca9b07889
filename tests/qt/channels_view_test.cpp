// The channel table on screen: laid out as the module's panel, every control named for
// a screen reader, and the change marks made through the real widgets.
#include "qt/channels_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "qt/qt_text.h"
#include "qt/tool_view.h"
#include "tests/channels/channel_bench.h"
#include "tool/tool.h"

namespace rx::qt {
namespace {

using config::ChannelRows;

// How a changed mark looks on screen; the tests compare widget palettes with it.
const QColor Red(255, 0, 0);

// Holds the channel table of the bench and the real widgets built over it, so a test can act on
// one side and check the other. The frame has no parent, so the unique_ptr owns it.
struct ChannelsViewTest : test::ChannelBench, ::testing::Test {
  std::unique_ptr<QGroupBox> frame{makeChannelFrame(table, nullptr)};

  // Showing the frame makes Qt carry out the layout; the position checks need real geometry.
  ChannelsViewTest() { frame->show(); }

  static QString rowName(int channel, const QString& heading) {
    return toQString(ChannelRows[static_cast<std::size_t>(channel)].caption) + u' ' + heading;
  }
  // A control by the name a screen reader finds it under.
  template <class W>
  W* named(const QString& name) {
    // Returns the first match. A miss records a failure but does not stop the test, so callers
    // check for nullptr before they use the result.
    for (W* widget : frame->findChildren<W*>())
      if (widget->accessibleName() == name) return widget;
    ADD_FAILURE() << "nothing named " << name.toStdString();
    return nullptr;
  }
  // A list box by its description: its name is the text it shows.
  QComboBox* described(const QString& description) {
    for (QComboBox* box : frame->findChildren<QComboBox*>())
      if (box->accessibleDescription() == description) return box;
    ADD_FAILURE() << "no list box described " << description.toStdString();
    return nullptr;
  }
  QWidget* levelOf(int channel) {
    const QString name = rowName(channel, QStringLiteral("报警电平"));
    // Channels 0 to 3 choose their level from a list box; channels 4 to 11 have a typed threshold
    // instead. Callers get the common base class and need not care.
    if (channel < 4) return described(name);
    return named<QLineEdit>(name);
  }
  QLabel* label(const QString& text) {
    for (QLabel* l : frame->findChildren<QLabel*>())
      if (l->text() == text) return l;
    ADD_FAILURE() << "no label " << text.toStdString();
    return nullptr;
  }
  // Widgets may sit in different parents, so positions are mapped to the window before they are
  // compared.
  static QRect placed(const QWidget* widget) {
    return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
  }
};

TEST_F(ChannelsViewTest, EveryControlHasItsAccessibleNameOrDescription) {
  EXPECT_EQ(frame->title(), QStringLiteral("报警通道信息"));
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    QCheckBox* enabled = named<QCheckBox>(rowName(i, QStringLiteral("通道有效")));
    ASSERT_NE(enabled, nullptr);
    EXPECT_EQ(enabled->text(), toQString(ChannelRows[static_cast<std::size_t>(i)].caption));
    ASSERT_NE(levelOf(i), nullptr);
    QComboBox* relay = described(rowName(i, QStringLiteral("报警继电器")));
    ASSERT_NE(relay, nullptr);
    EXPECT_TRUE(relay->accessibleName().isEmpty());
    // Numbers are counted from 1 as in their captions, while channels are counted from 0.
    for (int k = 1; k <= 5; ++k) {
      QCheckBox* number = named<QCheckBox>(rowName(i, QStringLiteral("号码%1").arg(k)));
      ASSERT_NE(number, nullptr);
      EXPECT_EQ(number->text(), QStringLiteral("号码%1").arg(k));
    }
    ASSERT_NE(named<QLineEdit>(rowName(i, QStringLiteral("报警信息"))), nullptr);
  }
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(described(rowName(k, QStringLiteral("报警电平")))->accessibleName().isEmpty());
  for (const char16_t* name : {u"报警次数", u"报警时间间隔", u"窗口系数"})
    EXPECT_NE(named<QLineEdit>(toQString(name)), nullptr);
  // Alignment is a set of flags that also holds the vertical part, so the horizontal flag is
  // tested by itself.
  for (QLineEdit* field : frame->findChildren<QLineEdit*>())
    EXPECT_TRUE(field->alignment() & Qt::AlignHCenter) << field->accessibleName().toStdString();
}

TEST_F(ChannelsViewTest, RowsInScreenOrderAndColumnsUnderTheirHeadings) {
  // DI1..DI4, then each analog input's high row directly above its low row.
  const int screen[] = {0, 1, 2, 3, 4, 8, 5, 9, 6, 10, 7, 11};
  // Starting from the bottom of the heading also forces the first row to lie below the headings;
  // after that it holds the centre of the row before.
  int previousBottom = placed(label(QStringLiteral("通道有效"))).bottom();
  for (int channel : screen) {
    SCOPED_TRACE(channel);
    QWidget* enabled = named<QCheckBox>(rowName(channel, QStringLiteral("通道有效")));
    ASSERT_NE(enabled, nullptr);
    // Strictly increasing centres prove the order. For example, channel 8 must come after 4 and
    // before 5, though its index is higher than both.
    EXPECT_GT(placed(enabled).center().y(), previousBottom);
    previousBottom = placed(enabled).center().y();

    // Left to right: enable, level, relay, number 5 .. number 1, message.
    std::vector<QWidget*> columns = {enabled, levelOf(channel),
                                     described(rowName(channel, QStringLiteral("报警继电器")))};
    // The boxes run from 5 down to 1 on screen, so the loop counts backwards to match.
    for (int k = 5; k >= 1; --k)
      columns.push_back(named<QCheckBox>(rowName(channel, QStringLiteral("号码%1").arg(k))));
    columns.push_back(named<QLineEdit>(rowName(channel, QStringLiteral("报警信息"))));
    for (std::size_t c = 1; c < columns.size(); ++c) {
      ASSERT_NE(columns[c], nullptr);
      EXPECT_GE(placed(columns[c]).left(), placed(columns[c - 1]).right()) << "column " << c;
      // Check boxes, lists and line edits differ in height, so their centres may be up to 4 pixels
      // apart within a row.
      EXPECT_NEAR(placed(columns[c]).center().y(), placed(enabled).center().y(), 4)
          << "column " << c;
    }
  }
  // Each heading stands above its column.
  const std::pair<const char16_t*, QWidget*> headings[] = {
      {u"通道有效", named<QCheckBox>(rowName(0, QStringLiteral("通道有效")))},
      {u"报警电平", levelOf(0)},
      {u"报警继电器", described(rowName(0, QStringLiteral("报警继电器")))},
      {u"报警号码", named<QCheckBox>(rowName(0, QStringLiteral("号码3")))},
      {u"报警信息", named<QLineEdit>(rowName(0, QStringLiteral("报警信息")))}};
  // The heading for the alarm numbers stands over five boxes, so it is compared with number 3, the
  // middle one.
  for (const auto& [text, column] : headings) {
    const QRect heading = placed(label(toQString(text)));
    EXPECT_LT(heading.bottom(), placed(column).top()) << utf8(text);
    // The centre of the column has to lie within the width of the heading; equal left edges are
    // not required.
    EXPECT_TRUE(heading.left() <= placed(column).center().x() &&
                placed(column).center().x() <= heading.right())
        << utf8(text);
  }
}

TEST_F(ChannelsViewTest, UnitsAfterTheirFieldsAndTheCommonLineBelowTheRows) {
  // Only the analog rows, channels 4 to 11, have a threshold with a unit.
  for (int channel = 4; channel < 12; ++channel) {
    const QRect threshold = placed(levelOf(channel));
    bool unitFound = false;
    // Many labels read "V", so the text alone cannot tell which field one belongs to. A label
    // counts when it lies within 4 pixels of the row's centre and starts at or after the field's
    // right edge.
    for (QLabel* l : frame->findChildren<QLabel*>())
      if (l->text() == QStringLiteral("V") &&
          std::abs(placed(l).center().y() - threshold.center().y()) <= 4)
        unitFound = unitFound || placed(l).left() >= threshold.right();
    EXPECT_TRUE(unitFound) << "V after the threshold of channel " << channel;
  }
  const QRect lastRow = placed(named<QCheckBox>(rowName(11, QStringLiteral("通道有效"))));
  const std::pair<const char16_t*, const char16_t*> common[] = {
      {u"报警次数", nullptr}, {u"报警时间间隔", u"min"}, {u"窗口系数", u"V"}};
  // Carries the right edge from field to field, so the three common fields must stand left to
  // right in the order listed.
  int previousRight = 0;
  for (const auto& [name, unit] : common) {
    const QRect field = placed(named<QLineEdit>(toQString(name)));
    EXPECT_GT(field.top(), lastRow.bottom()) << utf8(name);
    EXPECT_LE(placed(label(toQString(name))).right(), field.left()) << utf8(name);
    EXPECT_GT(field.left(), previousRight) << utf8(name);
    previousRight = field.right();
    // The alarm count has no unit; its nullptr skips the search.
    if (unit) {
      // Searched by row for the same reason as above: label() would return the first "V" in the
      // frame, which may belong to a threshold.
      QLabel* after = nullptr;
      for (QLabel* l : frame->findChildren<QLabel*>())
        if (l->text() == toQString(unit) &&
            std::abs(placed(l).center().y() - field.center().y()) <= 4)
          after = l;
      ASSERT_NE(after, nullptr) << utf8(name);
      EXPECT_GE(placed(after).left(), field.right()) << utf8(name);
    }
  }
  // Found by object name, since the button's caption is itself under test.
  QPushButton* set = frame->findChild<QPushButton*>(QStringLiteral("setAllButton"));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->text(), QStringLiteral("设  置"));
  EXPECT_EQ(set->toolTip(), QStringLiteral("重新设置所有参数！"));
  EXPECT_EQ(frame->findChild<QPushButton*>(QStringLiteral("queryAllButton"))->text(),
            QStringLiteral("查  询"));
}

TEST_F(ChannelsViewTest, AMessageFieldShowsEightChineseCharacters) {
  QLineEdit* message = named<QLineEdit>(rowName(9, QStringLiteral("报警信息")));
  ASSERT_NE(message, nullptr);
  const QString eight = QStringLiteral("高温报警请检查现");
  // Setting the widget's text must also reach the table, which the next line checks before the
  // width is measured.
  message->setText(eight);
  EXPECT_EQ(table.messageFields[9].text(), toText(eight));
  // The text's own width is not enough, because the line edit's frame and margins take room too; 8
  // pixels are asked for on top.
  EXPECT_GE(message->width(), message->fontMetrics().horizontalAdvance(eight) + 8);
}

TEST_F(ChannelsViewTest, ARefusedKeyStillMarksTheField) {
  // Clears the marks first, so a red field found later can only come from the keys below.
  table.markAll(false);
  QLineEdit* threshold = named<QLineEdit>(rowName(6, QStringLiteral("报警电平")));
  ASSERT_NE(threshold, nullptr);
  threshold->setFocus();
  QTest::keyClicks(threshold, "2.");
  // Typing "2." has already marked the field. The mark is taken off again, otherwise the test
  // could not tell whether the refused key sets it.
  table.marks.setMarked({config::Field::Threshold, 6}, false);
  // The box comes up while the key is being handled, so its answer has to be scripted before the
  // key is sent.
  fake.boxes.expect(u"请输入数字或“.”！");
  QTest::keyClick(threshold, Qt::Key_A);
  EXPECT_EQ(threshold->text(), QStringLiteral("2."));
  // Thresholds begin at channel 4, so channel 6 is entry 2 of thresholdFields.
  EXPECT_EQ(table.thresholdFields[2].colour(), ChangedColour);
  EXPECT_EQ(threshold->palette().color(QPalette::Text), Red);
}

TEST_F(ChannelsViewTest, TheSpaceBarTogglesABoxWithoutMarkingIt) {
  table.markAll(false);
  QCheckBox* enabled = named<QCheckBox>(rowName(8, QStringLiteral("通道有效")));
  ASSERT_NE(enabled, nullptr);
  QTest::keyClick(enabled, Qt::Key_Space);
  // The value changes but the mark does not: marking follows the mouse press, which the space bar
  // does not raise.
  EXPECT_EQ(table.enabledBoxes[8].value(), 1);
  EXPECT_EQ(table.enabledBoxes[8].colour(), UnchangedColour);
  EXPECT_NE(enabled->palette().color(QPalette::WindowText), Red);
}

TEST_F(ChannelsViewTest, AMousePressMarksTheBoxWithoutChangingItsValue) {
  table.markAll(false);
  QCheckBox* number = named<QCheckBox>(rowName(7, QStringLiteral("号码3")));
  ASSERT_NE(number, nullptr);
  // Pressed on the box, released outside it.
  QTest::mousePress(number, Qt::LeftButton, {}, number->rect().center());
  // Qt drops a click whose release falls outside the button, so the box keeps its value while the
  // press has already marked it.
  QTest::mouseRelease(number, Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_FALSE(number->isChecked());
  EXPECT_EQ(table.number3Boxes[7].value(), 0);
  EXPECT_EQ(table.number3Boxes[7].colour(), ChangedColour);
  EXPECT_EQ(number->palette().color(QPalette::WindowText), Red);
  // The neighbouring box of the same row must stay unmarked, which shows that the mark belongs to
  // one box and not to the row.
  EXPECT_EQ(table.number4Boxes[7].colour(), UnchangedColour);
}

TEST_F(ChannelsViewTest, TheProgramsWritesShowWithoutAMark) {
  table.markAll(false);
  // These writes go to the table, not to the widgets. setValue raises the same click event as an
  // operator's toggle, so this also checks that click alone sets no mark.
  table.enabledBoxes[2].setValue(1);
  table.relayBoxes[2].setText(u"继电器3");
  table.levelBoxes[2].setText(u"低");
  table.messageFields[2].setText(u"门磁");
  table.windowCoefficient.setText(u"1.3");
  EXPECT_TRUE(named<QCheckBox>(rowName(2, QStringLiteral("通道有效")))->isChecked());
  EXPECT_EQ(described(rowName(2, QStringLiteral("报警继电器")))->currentText(),
            QStringLiteral("继电器3"));
  EXPECT_EQ(described(rowName(2, QStringLiteral("报警电平")))->currentText(), QStringLiteral("低"));
  EXPECT_EQ(named<QLineEdit>(rowName(2, QStringLiteral("报警信息")))->text(),
            QStringLiteral("门磁"));
  EXPECT_EQ(named<QLineEdit>(QStringLiteral("窗口系数"))->text(), QStringLiteral("1.3"));
  EXPECT_TRUE(allColoured(UnchangedColour));
  // Line edits and check boxes show the mark through different palette roles, so both are checked
  // on each widget of the frame.
  for (QWidget* widget : frame->findChildren<QWidget*>()) {
    EXPECT_NE(widget->palette().color(QPalette::Text), Red);
    EXPECT_NE(widget->palette().color(QPalette::WindowText), Red);
  }
}

TEST_F(ChannelsViewTest, AListBoxTakesNoTypingAndAPickMarksIt) {
  table.markAll(false);
  QComboBox* relay = described(rowName(0, QStringLiteral("报警继电器")));
  ASSERT_NE(relay, nullptr);
  relay->setFocus();
  // Neither key may alter the text or count as a pick: the box still shows "无" and stays unmarked.
  QTest::keyClicks(relay, "j3");
  EXPECT_EQ(table.relayBoxes[0].text(), u"无");
  EXPECT_EQ(table.relayBoxes[0].colour(), UnchangedColour);
  // Unlike typing, an arrow key moves the selection. It counts as the operator's pick and marks
  // the box just as the mouse would.
  QTest::keyClick(relay, Qt::Key_Down);  // the next entry picked from the keyboard
  EXPECT_EQ(table.relayBoxes[0].text(), u"继电器1");
  EXPECT_EQ(table.relayBoxes[0].colour(), ChangedColour);
  // A third role: the list box shows its mark in ButtonText, where the line edit uses Text and the
  // check box WindowText.
  EXPECT_EQ(relay->palette().color(QPalette::ButtonText), Red);
}

TEST(ChannelsOnTheMainWindow, TheFrameIsOnPage1AndLockedWithTheTab) {
  // Builds the whole tool with its main window instead of the bench, because page and locking
  // belong to the window and not to the frame.
  test::FakePlatform fake;
  Tool tool{fake.platform};
  ToolView view{tool};
  fake.connect(tool.windows);
  auto* frame = view.main().page(1)->findChild<QGroupBox*>(QStringLiteral("channelFrame"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), QStringLiteral("报警通道信息"));
  auto* enabled = frame->findChild<QCheckBox*>(QStringLiteral("enabledBox(0)"));
  ASSERT_NE(enabled, nullptr);
  EXPECT_TRUE(enabled->isEnabled());
  // Locking acts on the main window's model, not on this check box. A Qt widget reports itself
  // disabled once an ancestor is, so isEnabled shows that the lock reaches down to the controls,
  // and unlock must undo it.
  tool.windows.main.lockForSequence();
  EXPECT_FALSE(enabled->isEnabled());
  tool.windows.main.unlock();
  EXPECT_TRUE(enabled->isEnabled());
}

}  // namespace
}  // namespace rx::qt
