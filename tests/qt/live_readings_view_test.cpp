// The live chart on screen: each input's readings over the chosen span, and its
// thresholds drawn where the channel table holds them, moving as the table is edited.
#include "qt/live_readings_view.h"

#include <gtest/gtest.h>

#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>
#include <memory>

#include "maintenance/maintenance.h"
#include "qt/channels_view.h"
#include "tests/channels/channel_bench.h"

namespace rx::qt {
namespace {

// Types into threshold fields and clicks the live frame's buttons, then reads back the points of
// the chart's named lines. The channel frame and the live frame are built over the same table, so
// text typed in one reaches the other through it, while module answers reach the chart through
// maintenance.liveReadings. The members are built in order: the frames need the table and
// maintenance, and chart is looked up inside frame.
struct LiveReadingsViewTest : test::ChannelBench, ::testing::Test {
  maintenance::Maintenance maintenance{windows};
  std::unique_ptr<QGroupBox> channelFrame{makeChannelFrame(table, nullptr)};
  std::unique_ptr<QGroupBox> frame{makeLiveReadingsFrame(maintenance.liveReadings, table, nullptr)};
  QChart* chart = frame->findChild<QChartView*>(QStringLiteral("liveChart"))->chart();

  LiveReadingsViewTest() {
    channelFrame->show();
    frame->show();
    main.choosePage(app::MainWindow::DebugPage);
  }

  // Finds a line by its exact legend name. A fatal assertion cannot be used in a function that
  // returns a value, so a miss records a failure and returns null, and the test goes on.
  QLineSeries* series(const QString& name) {
    for (QAbstractSeries* s : chart->series())
      if (s->name() == name) return static_cast<QLineSeries*>(s);
    ADD_FAILURE() << "no line " << name.toStdString();
    return nullptr;
  }
  QValueAxis* timeAxis() { return static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).constFirst()); }
  // The heights of a line's points; empty while it is not drawn.
  static QList<double> heights(QLineSeries* line) {
    QList<double> ys;
    for (const QPointF& p : line->points()) ys << p.y();
    return ys;
  }
  // Rows are told apart by accessible name, the row's name plus a fixed ending, so "AI2高" and
  // "AI2低" find different fields.
  QLineEdit* threshold(const QString& row) {
    for (QLineEdit* edit : channelFrame->findChildren<QLineEdit*>())
      if (edit->accessibleName() == row + QStringLiteral(" 报警电平")) return edit;
    ADD_FAILURE() << "no threshold field " << row.toStdString();
    return nullptr;
  }
  void click(const char* objectName) {
    QTest::mouseClick(frame->findChild<QPushButton*>(QLatin1String(objectName)), Qt::LeftButton);
  }
};

TEST_F(LiveReadingsViewTest, ThresholdLinesFollowTheTableInTheirInputsColour) {
  QLineSeries* high = series(QStringLiteral("AI2高"));
  QLineSeries* low = series(QStringLiteral("AI2低"));
  // Both pointers are used throughout the test, so it stops here if either line is missing.
  ASSERT_TRUE(high && low);
  EXPECT_TRUE(high->points().isEmpty()) << "an empty field draws no line";

  QLineEdit* field = threshold(QStringLiteral("AI2高"));
  ASSERT_NE(field, nullptr);
  QTest::keyClicks(field, "7.5");
  // A threshold is drawn as two points of equal height, which makes it level.
  EXPECT_EQ(heights(high), (QList<double>{7.5, 7.5}));
  // One backspace for each character of "7.5", so the field is empty before the new value goes in.
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, "3");
  EXPECT_EQ(heights(high), (QList<double>{3.0, 3.0})) << "the line moves with the field";
  EXPECT_TRUE(low->points().isEmpty());
  QTest::keyClicks(threshold(QStringLiteral("AI2低")), "1.2");
  EXPECT_EQ(heights(low), (QList<double>{1.2, 1.2}));
  EXPECT_TRUE(series(QStringLiteral("AI1高"))->points().isEmpty()) << "another input's rows are its own";

  // Across the whole time axis, in the colour of AI2's readings.
  EXPECT_EQ(high->points().constFirst().x(), timeAxis()->min());
  EXPECT_EQ(high->points().constLast().x(), timeAxis()->max());
  EXPECT_EQ(high->pen().color(), series(QStringLiteral("AI2"))->pen().color());
  EXPECT_EQ(low->pen().color(), series(QStringLiteral("AI2"))->pen().color());
  EXPECT_NE(series(QStringLiteral("AI1"))->pen().color(), series(QStringLiteral("AI2"))->pen().color());

  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_TRUE(high->points().isEmpty()) << "emptied, the line goes";
}

TEST_F(LiveReadingsViewTest, ReadingsAreDrawnOverTheChosenSpan) {
  click("liveButton");
  answer(link::ADRead, {0, 32, 128, 255});
  // The advance stops one frame gap short of a second; with that gap added, the second answer is
  // plotted at x = 1.0.
  fake.clock.advance(1000 - link::FrameGapMs);
  answer(link::ADRead, {64, 64, 64, 64});
  // AI3 is the third value of each answer: 128 is drawn at 5.0 and 64 at 2.5, with x in seconds
  // from the first reading.
  EXPECT_EQ(series(QStringLiteral("AI3"))->points(), (QList<QPointF>{{0.0, 5.0}, {1.0, 2.5}}));
  EXPECT_EQ(timeAxis()->min(), 0.0);
  EXPECT_EQ(timeAxis()->max(), 60.0);

  auto* span = frame->findChild<QComboBox*>(QStringLiteral("spanBox"));
  ASSERT_NE(span, nullptr);
  span->setCurrentIndex(2);  // as the operator's pick from the list does
  // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
  // the test emits it. Index 2 widens the axis from 60 to 900 seconds.
  emit span->activated(2);
  EXPECT_EQ(timeAxis()->max(), 900.0);

  click("pauseButton");
  EXPECT_FALSE(maintenance.liveReadings.reading());
}

}  // namespace
}  // namespace rx::qt
