#pragma once
// The traffic log as a table: a view over the log's ring that takes in what the ring
// gained and lost in batches, a few times a second, so a busy line costs the sequences
// one timer tick instead of a model change per frame.

#include <QAbstractTableModel>
#include <QTimer>
#include <cstdint>

#include "traffic/traffic_log.h"

namespace rx::qt {

class TrafficModel : public QAbstractTableModel {
 public:
  enum Column { TimeColumn, GapColumn, DirectionColumn, BytesColumn, MeaningColumn, NoteColumn, ColumnCount };
  // Data role holding the row's traffic::Direction as an int, for the direction filter.
  static constexpr int DirectionRole = Qt::UserRole + 1;
  static constexpr int BatchMs = 200;

  explicit TrafficModel(traffic::TrafficLog& log, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // A frame as one tab-separated line, each column as the table shows it: a trace line in
  // the operator's language.
  static QString line(const traffic::FrameRecord& frame);
  // The frame a row shows; nullptr once the ring has let it go.
  const traffic::FrameRecord* frameAt(int row) const;
  // Takes in what the ring gained and lost since the last time.
  void takeInNewFrames();
  void clear();

 private:
  traffic::TrafficLog& log_;
  QTimer batch_;
  std::uint64_t firstShown_ = 0;  // the ring's count of the frame in row 0
  int rows_ = 0;
};

}  // namespace rx::qt
