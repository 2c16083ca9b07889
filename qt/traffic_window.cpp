/*
 * Shows the traffic log in a window of its own, as a table under a bar of actions and a direction
 * filter. Frames pass from the log through the model and a filtering proxy to the table, so a row
 * number taken from the table is the proxy's and must be mapped back before the model is asked for
 * its frame. Copying follows the selection in the table, while saving reads the log's ring
 * directly. The scroll bar and the arrival of new rows share one flag, which decides whether the
 * table keeps to its newest row.
 */
#include "qt/traffic_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "config/configuration_file.h"
#include "qt/qt_text.h"
#include "qt/traffic_model.h"
#include "qt/translation.h"
#include "traffic/traffic_texts.h"

namespace rx::qt {
namespace {

QString text(const char16_t* t) { return shown(t); }

QPushButton* addButton(QHBoxLayout* bar, const char16_t* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  bar->addWidget(button);
  return button;
}

}  // namespace

// The model, the proxy and the table are children of this window, so Qt deletes them with it. The
// log is only referenced and must outlive the window.
TrafficWindow::TrafficWindow(traffic::TrafficLog& log, QWidget* parent)
    : QWidget(parent, Qt::Window), log_(log), model_(new TrafficModel(log, this)),
      filter_(new QSortFilterProxyModel(this)), table_(new QTableView(this)) {
  setObjectName(QStringLiteral("trafficLog"));
  setWindowTitle(text(traffic::TrafficLogTitle));

  auto* bar = new QHBoxLayout;
  QPushButton* pause = addButton(bar, traffic::PauseText, "pauseButton", this);
  pause->setCheckable(true);
  connect(pause, &QPushButton::toggled, this, [this](bool paused) { log_.setPaused(paused); });
  connect(addButton(bar, traffic::ClearText, "clearButton", this), &QPushButton::clicked, this,
          [this] { model_->clear(); });
  connect(addButton(bar, traffic::CopyText, "copyButton", this), &QPushButton::clicked, this,
          [this] { copySelection(); });
  connect(addButton(bar, traffic::SaveText, "saveButton", this), &QPushButton::clicked, this, [this] { saveAs(); });
  auto* direction = new QComboBox(this);
  direction->setObjectName(QStringLiteral("directionFilter"));
  direction->setAccessibleDescription(text(traffic::DirectionHeading));
  // The order of the entries is what filterDirection() counts on. The signal is connected after
  // they are added, so the first entry becoming current does not call the filter.
  direction->addItems({text(traffic::AllDirectionsText), text(traffic::SentText), text(traffic::ReceivedText)});
  connect(direction, &QComboBox::currentIndexChanged, this, [this](int choice) { filterDirection(choice); });
  bar->addWidget(direction);
  bar->addStretch();

  filter_->setSourceModel(model_);
  // The proxy compares the direction's number and not the word in the cell, so the filter works
  // the same in either language.
  filter_->setFilterRole(TrafficModel::DirectionRole);
  table_->setObjectName(QStringLiteral("trafficTable"));
  table_->setAccessibleName(text(traffic::TrafficLogTitle));
  table_->setModel(filter_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  // Rows of one height that is never measured: 10,000 rows cost no layout.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  table_->verticalHeader()->hide();
  const int digit = table_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  // Widths of the first five columns, counted in digits of the table's font. The sixth, the note,
  // has none because the last section stretches over the space left.
  const int widths[] = {14, 7, 5, 60, 60};
  for (int column = 0; column < 5; ++column) table_->setColumnWidth(column, widths[column] * digit);
  // The direction's words are longer in some languages than the column's five digits.
  int directionWidth = widths[TrafficModel::DirectionColumn] * digit;
  // Takes the widest of the heading and both direction words, plus two digits of margin. With a
  // digit of 7 pixels the column starts at 35, and a word of 40 pixels raises it to 54.
  for (const char16_t* word : {traffic::DirectionHeading, traffic::SentText, traffic::ReceivedText})
    directionWidth =
        std::max(directionWidth, table_->horizontalHeader()->fontMetrics().horizontalAdvance(text(word)) + 2 * digit);
  table_->setColumnWidth(TrafficModel::DirectionColumn, directionWidth);
  table_->horizontalHeader()->setStretchLastSection(true);

  // Stay at the newest row while the operator has not scrolled away from it.
  connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int value) { atBottom_ = value == table_->verticalScrollBar()->maximum(); });
  connect(filter_, &QAbstractItemModel::rowsInserted, this, [this] { followNewRows(); });

  auto* copy = new QShortcut(QKeySequence::Copy, table_);
  // Works only while the table itself has the focus, so the copy key pressed in another widget is
  // left to that widget.
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, [this] { copySelection(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(table_);
  resize(110 * digit, 40 * table_->verticalHeader()->defaultSectionSize());
}

// Takes in the waiting frames before showing, so the table is current at once and not only after
// the next batch.
void TrafficWindow::open() {
  model_->takeInNewFrames();
  show();
  raise();
  activateWindow();
}

// The selection model promises no order, so the rows are sorted by their place in the table before
// they are mapped. A frame the ring has dropped meanwhile yields no line, so there can be fewer
// lines than selected rows.
QString TrafficWindow::selectedLines() const {
  QModelIndexList rows = table_->selectionModel()->selectedRows();
  std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QString lines;
  for (const QModelIndex& row : rows)
    if (const traffic::FrameRecord* frame = model_->frameAt(filter_->mapToSource(row).row()))
      lines += TrafficModel::line(*frame) + QLatin1Char('\n');
  return lines;
}

void TrafficWindow::copySelection() const { QApplication::clipboard()->setText(selectedLines()); }

// Saved as the configuration files are: whole or not at all, through a link into the
// file it names, never onto a device or a pipe.
bool TrafficWindow::saveTo(const QString& path, QString& problem) const {
  // The whole text is gathered first, as UTF-8 with one line break after each frame, because the
  // file is replaced in a single call.
  std::string bytes;
  const traffic::FrameRing& frames = log_.frames();
  for (std::size_t i = 0; i < frames.size(); ++i)
    bytes += (TrafficModel::line(frames.at(i)) + QLatin1Char('\n')).toUtf8().toStdString();
  // A value here is the reason for a failure; none means the file was written. The caller's
  // problem text is touched only on failure.
  if (const std::optional<Text> reason = config::replaceFileWhole(path.toStdU16String(), bytes)) {
    problem = toQString(*reason);
    return false;
  }
  return true;
}

void TrafficWindow::saveAs() {
  const QString path =
      QFileDialog::getSaveFileName(this, text(traffic::SaveTitle), {}, text(traffic::TextFilesFilter));
  // A cancelled dialog gives an empty path, which ends the action without a message.
  if (path.isEmpty()) return;
  QString problem;
  if (!saveTo(path, problem))
    QMessageBox::warning(this, text(traffic::TrafficLogTitle), shown(fillIn(traffic::SaveFailedText, {toText(problem)})));
}

// An empty pattern lets every row through. Choice 1 filters for "0" and choice 2 for "1", so the
// entries must stay in the order of the direction's numbers.
void TrafficWindow::filterDirection(int choice) {
  // 0 all, 1 sent, 2 received: the roles hold the direction's number.
  filter_->setFilterFixedString(choice == 0 ? QString() : QString::number(choice - 1));
}

// Inserted rows raise the scroll bar's maximum but leave its value alone, so atBottom_ still says
// where the operator stood before they came.
void TrafficWindow::followNewRows() {
  if (atBottom_) table_->scrollToBottom();
}

}  // namespace rx::qt
