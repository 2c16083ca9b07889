#pragma once
// The traffic log window: one row a frame, live; pause, clear, copy, save and a filter by
// direction. It is no page of the main window, so a running sequence leaves it usable.

#include <QWidget>

#include "traffic/traffic_log.h"

class QComboBox;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace rx::qt {

class TrafficModel;

class TrafficWindow : public QWidget {
 public:
  explicit TrafficWindow(traffic::TrafficLog& log, QWidget* parent = nullptr);

  TrafficModel& model() { return *model_; }
  // Shows it, or brings it to the front.
  void open();
  // The selected rows as trace lines, in their order.
  QString selectedLines() const;
  // Every frame the log holds, shown or filtered out; false with the reason when it cannot.
  bool saveTo(const QString& path, QString& problem) const;

 private:
  void copySelection() const;
  void saveAs();
  void filterDirection(int choice);
  void followNewRows();

  traffic::TrafficLog& log_;
  TrafficModel* model_;
  QSortFilterProxyModel* filter_;
  QTableView* table_;
  bool atBottom_ = true;
};

}  // namespace rx::qt
