#pragma once
// The chart of the live analog readings: each input's line over the chosen span, with
// its channel's high and low thresholds from the table as dashed lines of its colour.

#include <QChartView>
#include <array>

class QLineSeries;
class QValueAxis;

namespace rx::channels {
class ChannelTable;
}
namespace rx::maintenance {
class LiveReadings;
}

namespace rx::qt {

class LiveChart : public QChartView {
 public:
  LiveChart(maintenance::LiveReadings& live, channels::ChannelTable& table, QWidget* parent);
  // Its least: the window is as tall as its tallest page, and this page should not be it.
  QSize sizeHint() const override { return minimumSize(); }

 private:
  struct Input {
    QLineSeries* readings = nullptr;
    QLineSeries* high = nullptr;
    QLineSeries* low = nullptr;
  };

  void addReading();
  void showSpan();
  void showThresholds();

  maintenance::LiveReadings& live_;
  channels::ChannelTable& table_;
  std::array<Input, 4> inputs_;
  QValueAxis* time_ = nullptr;
  QValueAxis* volts_ = nullptr;
};

}  // namespace rx::qt
