/*
 * Shows the frames held in the log's ring as table rows. A row stands for a frame's number in the
 * order of pushing, firstShown_ plus the row, so it keeps its frame while the ring drops old ones.
 * A timer brings the rows up to date in batches; between two batches the ring may be ahead of
 * them.
 */
#include "qt/traffic_model.h"

#include <QBrush>
#include <QColor>

#include "qt/qt_text.h"
#include "qt/translation.h"
#include "traffic/describe.h"
#include "traffic/trace_line.h"
#include "traffic/traffic_texts.h"

namespace rx::qt {
namespace {

const QColor SentBackground(0xE8, 0xF0, 0xFF);
const QColor ReceivedBackground(0xEC, 0xFA, 0xEC);
const QColor DroppedBackground(0xFF, 0xD8, 0xD8);
const QColor DroppedText(0xA0, 0x00, 0x00);

QString displayText(const traffic::FrameRecord& frame, int column) {
  switch (column) {
    case TrafficModel::TimeColumn: return toQString(traffic::wallClockText(frame.wallTime));
    case TrafficModel::GapColumn: return toQString(traffic::gapText(frame.sincePrevious));
    case TrafficModel::DirectionColumn: return shown(traffic::directionText(frame.direction));
    case TrafficModel::BytesColumn: return toQString(traffic::hexText(frame.frame()));
    case TrafficModel::MeaningColumn: return shown(traffic::describeFrame(frame));
    case TrafficModel::NoteColumn: return shown(traffic::frameNote(frame));
    default: return {};
  }
}

}  // namespace

QString TrafficModel::line(const traffic::FrameRecord& frame) {
  QString text = displayText(frame, 0);
  for (int column = 1; column < ColumnCount; ++column) text += QLatin1Char('\t') + displayText(frame, column);
  return text;
}

TrafficModel::TrafficModel(traffic::TrafficLog& log, QObject* parent) : QAbstractTableModel(parent), log_(log) {
  // However fast frames arrive, the views are told of them once per interval.
  batch_.setInterval(BatchMs);
  connect(&batch_, &QTimer::timeout, this, [this] { takeInNewFrames(); });
  batch_.start();
}

int TrafficModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TrafficModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// With 1200 frames pushed and 1000 held, the oldest held is number 200. If firstShown_ is 150, row
// 60 is frame 210, at(10) in the ring; row 20 is frame 170, already dropped, and gives nullptr.
const traffic::FrameRecord* TrafficModel::frameAt(int row) const {
  const traffic::FrameRing& ring = log_.frames();
  const std::uint64_t oldestHeld = ring.pushedCount() - ring.size();
  const std::uint64_t wanted = firstShown_ + static_cast<std::uint64_t>(row);
  if (row < 0 || wanted < oldestHeld || wanted >= ring.pushedCount()) return nullptr;
  return &ring.at(static_cast<std::size_t>(wanted - oldestHeld));
}

QVariant TrafficModel::data(const QModelIndex& index, int role) const {
  const traffic::FrameRecord* frame = frameAt(index.row());
  // A frame dropped since the last batch leaves its row blank until the row is removed.
  if (frame == nullptr) return {};
  const bool dropped = traffic::dropped(*frame);
  switch (role) {
    case Qt::DisplayRole:
      return displayText(*frame, index.column());
    case Qt::BackgroundRole:
      if (dropped) return QBrush(DroppedBackground);
      return QBrush(frame->direction == traffic::Direction::Sent ? SentBackground : ReceivedBackground);
    case Qt::ForegroundRole:
      return dropped ? QVariant(QBrush(DroppedText)) : QVariant();
    case DirectionRole:
      return static_cast<int>(frame->direction);
    default:
      return {};
  }
}

QVariant TrafficModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char16_t* const Headings[ColumnCount] = {traffic::TimeHeading,  traffic::GapHeading,
                                                        traffic::DirectionHeading, traffic::BytesHeading,
                                                        traffic::MeaningHeading, traffic::NoteHeading};
  return section >= 0 && section < ColumnCount ? shown(Headings[section]) : QVariant();
}

// Takes dropped frames off the top, then adds new ones at the bottom. With frames 100 to 149 shown
// and 120 to 179 now held, rows 0 to 19 go, 30 rows stay, and rows 30 to 59 are inserted.
void TrafficModel::takeInNewFrames() {
  const traffic::FrameRing& ring = log_.frames();
  const std::uint64_t oldestHeld = ring.pushedCount() - ring.size();
  const std::uint64_t shownEnd = firstShown_ + static_cast<std::uint64_t>(rows_);
  if (ring.pushedCount() < shownEnd || (rows_ > 0 && oldestHeld >= shownEnd)) {
    // Cleared behind our back, or everything shown has gone: start over.
    beginResetModel();
    firstShown_ = oldestHeld;
    rows_ = static_cast<int>(ring.size());
    endResetModel();
    return;
  }
  if (rows_ == 0) {
    firstShown_ = oldestHeld;
  } else if (oldestHeld > firstShown_) {
    // The last row is inclusive, hence the -1. rows_ and firstShown_ must change between the begin
    // and end calls, as Qt's models require.
    beginRemoveRows({}, 0, static_cast<int>(oldestHeld - firstShown_) - 1);
    rows_ -= static_cast<int>(oldestHeld - firstShown_);
    firstShown_ = oldestHeld;
    endRemoveRows();
  }
  const int held = static_cast<int>(ring.size());
  if (held > rows_) {
    // Inserting keeps a view's selection, which a reset would lose.
    beginInsertRows({}, rows_, held - 1);
    rows_ = held;
    endInsertRows();
  }
}

// Log and rows are emptied within one reset, so no view sees them disagree. With rows_ at 0, the
// next batch takes firstShown_ from the ring again.
void TrafficModel::clear() {
  beginResetModel();
  log_.clear();
  firstShown_ = 0;
  rows_ = 0;
  endResetModel();
}

}  // namespace rx::qt
