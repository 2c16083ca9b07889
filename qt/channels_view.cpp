// The channel table laid out as the module's panel shows it: one line a channel in
// screen order (each analog input's high row above its low row), the columns under
// their headings, then the common settings and the two buttons.
#include "qt/channels_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "channels/channel_table.h"
#include "channels/table_columns.h"
#include "qt/controls_view.h"
#include "qt/qt_text.h"
#include "qt/translation.h"

namespace rx::qt {
namespace {

using channels::ChannelTable;

using namespace channels::grid;

// The object names of a row's number boxes, number 1 first.
constexpr const char* NumberBoxNames[] = {"number1Box", "number2Box", "number3Box", "number4Box", "number5Box"};

// Tells the same control of different rows apart: "relayBox" and 3 give "relayBox(3)".
QString indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Wide enough for what the field holds, plus the frame and margins of a line edit.
int widthFor(const QLineEdit* field, const QString& widest) {
  return field->fontMetrics().horizontalAdvance(widest) + 16;
}

// Shared by the table's rows and the common settings. objectName identifies the field within the
// program, while name is what assistive tools such as screen readers announce.
QLineEdit* addTextBox(TextBox& box, const QString& objectName, const Text& name, QWidget* frame) {
  QLineEdit* field = makeTextBox(box, frame);
  field->setObjectName(objectName);
  field->setAccessibleName(shown(name));
  return field;
}

// Fills one line of the grid. i is the channel's index and gridRow its place on the screen. The
// two differ because rows follow screenOrder, and object names use i, so they stay with the
// channel if the order changes.
void addRow(ChannelTable& table, int i, int gridRow, QGridLayout* grid, QWidget* frame) {
  const channels::AlarmChannel ch = table.channel(i);
  // Joins the row and a column heading into one field name, since a heading alone would be the
  // same for every row.
  auto name = [i](std::u16string_view heading) { return config::rowFieldName(i, heading); };

  QCheckBox* enabled = makeCheckBox(ch.enabledBox, frame);
  enabled->setObjectName(indexed("enabledBox", i));
  enabled->setAccessibleName(shown(name(config::EnabledHeading)));
  grid->addWidget(enabled, gridRow, EnabledColumn);

  // A channel without a level box must have a threshold field, which the other branch
  // dereferences. Both kinds of control share LevelColumn, and only the threshold adds a unit
  // beside it.
  if (ch.levelBox) {
    QComboBox* level = makeComboBox(*ch.levelBox, frame);
    level->setObjectName(indexed("levelBox", i));
    level->setAccessibleDescription(shown(name(config::LevelHeading)));
    grid->addWidget(level, gridRow, LevelColumn);
  } else {
    // The units are counted from the first channel after the digital inputs, so channel
    // DigitalInputCount takes unit 0.
    const int k = i - config::DigitalInputCount;
    QLineEdit* threshold = addTextBox(*ch.thresholdField, indexed("thresholdField", i),
                                      name(config::LevelHeading), frame);
    threshold->setFixedWidth(widthFor(threshold, QStringLiteral("00.0")));
    grid->addWidget(threshold, gridRow, LevelColumn);
    grid->addWidget(makeLabel(table.thresholdUnits[k], frame), gridRow, UnitColumn);
  }

  QComboBox* relay = makeComboBox(ch.relayBox, frame);
  relay->setObjectName(indexed("relayBox", i));
  relay->setAccessibleDescription(shown(name(config::RelayHeading)));
  grid->addWidget(relay, gridRow, RelayColumn);

  // Number 5 leftmost, number 1 rightmost.
  for (int k = config::NumberCount; k >= 1; --k) {
    // k is the number as the operator counts it, from 1, while the arrays start at 0.
    QCheckBox* number = makeCheckBox(*ch.numberBoxes[k - 1], frame);
    number->setObjectName(indexed(NumberBoxNames[k - 1], i));
    number->setAccessibleName(shown(name(config::numberCaption(k))));
    // The column runs against k: number 5 lands on FirstNumberColumn and number 1 four columns to
    // its right.
    grid->addWidget(number, gridRow, FirstNumberColumn + config::NumberCount - k);
  }

  QLineEdit* message = addTextBox(ch.messageField, indexed("messageField", i),
                                  name(config::MessageHeading), frame);
  // Eight Chinese characters at the least; the column takes the frame's spare width.
  message->setMinimumWidth(widthFor(message, QStringLiteral("报警信息报警信息")));
  grid->addWidget(message, gridRow, MessageColumn);
}

// Lays out the line below the grid: each common setting as caption, field and optional unit, then
// the two buttons. The order of the two arrays is the order on the screen.
QHBoxLayout* commonLine(ChannelTable& table, QWidget* frame) {
  struct CommonField {
    Label* caption;
    TextBox* field;
    const char* objectName;
    Label* unit;
  };
  // A null unit means that no unit label follows the field, as for the alarm count.
  const CommonField fields[] = {{&table.countLabel, &table.alarmCount, "alarmCountField", nullptr},
                                {&table.intervalLabel, &table.alarmInterval, "alarmIntervalField", &table.minutesUnit},
                                {&table.coefficientLabel, &table.windowCoefficient, "windowCoefficientField", &table.voltsUnit}};
  auto* line = new QHBoxLayout;
  for (const CommonField& f : fields) {
    line->addWidget(makeLabel(*f.caption, frame));
    // The visible caption also serves as the accessible name, so the two cannot drift apart.
    QLineEdit* field =
        addTextBox(*f.field, QLatin1String(f.objectName), f.caption->caption(), frame);
    field->setFixedWidth(widthFor(field, QStringLiteral("0000")));
    line->addWidget(field);
    if (f.unit) line->addWidget(makeLabel(*f.unit, frame));
    line->addSpacing(12);
  }
  // The stretch takes the spare width, which keeps the settings at the left and pushes the buttons
  // to the right end.
  line->addStretch();
  const std::pair<Button*, const char*> buttons[] = {{&table.queryAllButton, "queryAllButton"},
                                                     {&table.setAllButton, "setAllButton"}};
  for (const auto& [button, objectName] : buttons) {
    QPushButton* widget = makeButton(*button, frame);
    widget->setObjectName(QLatin1String(objectName));
    line->addWidget(widget);
  }
  // The layout has no parent yet; the caller's addLayout takes ownership of it.
  return line;
}

}  // namespace

// Stacks the grid, the common line and the module's note in one frame. The grid gets its headings
// first, then one line a channel.
QGroupBox* makeChannelFrame(ChannelTable& table, QWidget* parent) {
  QGroupBox* frame = makeFrame(table.channelFrame, parent);
  frame->setObjectName(QStringLiteral("channelFrame"));
  auto* layout = new QVBoxLayout(frame);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);

  // spans, starts and table.headings run in parallel, so a change of columns must touch all three.
  // The second heading covers two columns, the threshold and its unit, and the fourth covers all
  // the number columns.
  const int spans[] = {1, 2, 1, config::NumberCount, 1};
  const int starts[] = {EnabledColumn, LevelColumn, RelayColumn, FirstNumberColumn, MessageColumn};
  for (int c = 0; c < 5; ++c) {
    QLabel* heading = makeLabel(table.headings[static_cast<std::size_t>(c)], frame);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, starts[c], 1, spans[c]);
  }
  // Each entry is the channel index to show on that line. Grid row 0 holds the headings, so
  // channel lines start at row 1.
  const std::array<int, config::ChannelCount> order = config::screenOrder();
  for (int row = 0; row < config::ChannelCount; ++row)
    addRow(table, order[row], row + 1, grid, frame);
  // No other column is given a stretch factor, so the message fields grow when the frame widens.
  grid->setColumnStretch(MessageColumn, 1);

  layout->addLayout(commonLine(table, frame));
  QLabel* note = makeLabel(table.moduleNote, frame);
  note->setObjectName(QStringLiteral("moduleNote"));
  // Wrapping lets a long note take more lines instead of forcing the frame wider.
  note->setWordWrap(true);
  layout->addWidget(note);
  return frame;
}

}  // namespace rx::qt
