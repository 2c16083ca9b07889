/*
 * Draws each analog input against time, with its high and low thresholds as level lines on the
 * same axes. The constructor builds the axes and three series an input, subscribes to the core's
 * events and loads the samples already taken. Control then runs down a chain: a new sample enters
 * at addReading, which calls showSpan to move the time axis, which calls showThresholds to redraw
 * the levels over the new range. A change of span enters at showSpan, an edited threshold at
 * showThresholds.
 */
#include "qt/live_chart.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QPointer>
#include <QValueAxis>
#include <algorithm>

#include "channels/threshold_lines.h"
#include "config/channel_rows.h"
#include "maintenance/live_readings.h"
#include "platform/texts.h"
#include "qt/translation.h"

namespace rx::qt {
namespace {

const std::array<QColor, 4> InputColours{QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                         QColor(0x94, 0x67, 0xbd)};

// The module's scale ends just short of 10 V.
constexpr double VoltsTop = 10.0;

QLineSeries* addSeries(QChart* chart, const QString& name, const QPen& pen, QValueAxis* x, QValueAxis* y) {
  auto* series = new QLineSeries(chart);
  series->setName(name);
  series->setPen(pen);
  // The series must be in the chart before attachAxis(), which refuses one that is not.
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
  return series;
}

// A threshold is drawn across the whole time axis, or not at all while its field is empty.
void showLevel(QLineSeries* line, std::optional<double> volts, double from, double to) {
  // Two points make the level, and they end where the axis ended at the time, so a moved axis
  // needs them written again.
  if (volts)
    line->replace(QList<QPointF>{{from, *volts}, {to, *volts}});
  else
    line->clear();
}

}  // namespace

LiveChart::LiveChart(maintenance::LiveReadings& live, channels::ChannelTable& table, QWidget* parent)
    : QChartView(parent), live_(live), table_(table) {
  setObjectName(QStringLiteral("liveChart"));
  setAccessibleName(shown(RX_TR("rx", "实时模拟量曲线")));
  setRenderHint(QPainter::Antialiasing);
  // sizeHint() returns this minimum too, so it is also the height the page asks for.
  setMinimumSize(560, 280);
  QChart* chart = new QChart;
  setChart(chart);
  chart->legend()->setAlignment(Qt::AlignRight);
  time_ = new QValueAxis(chart);
  time_->setTitleText(shown(RX_TR("rx", "时间（秒）")));
  time_->setLabelFormat(QStringLiteral("%.0f"));
  volts_ = new QValueAxis(chart);
  volts_->setTitleText(shown(RX_TR("rx", "电压（V）")));
  volts_->setRange(0, VoltsTop);
  volts_->setLabelFormat(QStringLiteral("%.1f"));
  // Both axes join the chart before addSeries() is first called, since a series attaches only to
  // axes its chart already has.
  chart->addAxis(time_, Qt::AlignBottom);
  chart->addAxis(volts_, Qt::AlignLeft);

  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    const QString name = QStringLiteral("AI%1").arg(i + 1);
    QPen pen(InputColours[i], 2);
    inputs_[i].readings = addSeries(chart, name, pen, time_, volts_);
    pen.setWidthF(1.2);
    pen.setStyle(Qt::DashLine);
    // Named as the table's rows: AI1高, AI1低.
    const std::size_t highRow = config::DigitalInputCount + i, lowRow = highRow + config::ThresholdCount / 2;
    // The row numbers assume the highs follow the digital inputs and the lows come half of
    // ThresholdCount later; reordering ChannelRows without changing this would put wrong captions
    // on the lines.
    inputs_[i].high = addSeries(chart, shown(config::ChannelRows[highRow].caption), pen, time_, volts_);
    pen.setStyle(Qt::DotLine);
    inputs_[i].low = addSeries(chart, shown(config::ChannelRows[lowRow].caption), pen, time_, volts_);
    // The legend names the inputs; a dashed line of the same colour speaks for itself.
    for (QLineSeries* threshold : {inputs_[i].high, inputs_[i].low})
      for (QLegendMarker* marker : chart->legend()->markers(threshold)) marker->setVisible(false);
  }

  // The events belong to the core and may outlast the chart, so each handler tests this pointer
  // before calling into it.
  const QPointer<LiveChart> alive(this);
  live_.samples.added.connect([alive] {
    if (alive) alive->addReading();
  });
  for (Event<>* spanChanged : {&live_.spanBox.choice, &live_.spanBox.change})
    spanChanged->connect([alive] {
      if (alive) alive->showSpan();
    });
  for (TextBox& field : table_.thresholdFields)
    field.change.connect([alive] {
      if (alive) alive->showThresholds();
    });
  // Samples taken before the chart was made raise no event for it, so they are drawn here.
  for (const maintenance::AnalogSample& sample : live_.samples.all()) {
    const double x = live_.samples.secondsOf(sample);
    for (std::size_t i = 0; i < inputs_.size(); ++i) inputs_[i].readings->append(x, maintenance::volts(sample.raw[i]));
  }
  showSpan();
}

// Points older than the longest span are never shown again, so they go.
void LiveChart::addReading() {
  // Relies on the event being raised after the sample is stored, so that back() is the new one.
  const maintenance::AnalogSample& sample = live_.samples.all().back();
  const double x = live_.samples.secondsOf(sample);
  // If the longest span were 10 minutes, a sample at 700 s would put the limit at 700 - 600 = 100
  // s; a point at exactly 100 s stays.
  const double oldest = x - maintenance::LiveReadings::SpanMinutes.back() * 60.0;
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    QLineSeries* line = inputs_[i].readings;
    line->append(x, maintenance::volts(sample.raw[i]));
    // Points lie in time order, so the count can stop at the first one still wanted.
    int stale = 0;
    while (stale < line->count() && line->at(stale).x() < oldest) ++stale;
    if (stale > 0) line->removePoints(0, stale);
  }
  showSpan();
}

void LiveChart::showSpan() {
  const auto [from, to] = live_.samples.shownSeconds(live_.span());
  // Must come before showThresholds(), which reads the range back from the axis.
  time_->setRange(from, to);
  showThresholds();
}

void LiveChart::showThresholds() {
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    const channels::ThresholdLines levels = channels::thresholdLines(table_, i);
    showLevel(inputs_[i].high, levels.high, time_->min(), time_->max());
    showLevel(inputs_[i].low, levels.low, time_->min(), time_->max());
  }
}

}  // namespace rx::qt
