/*
 * Lays out the live readings frame: a row of commands with the reading's state, and below it the
 * chart, which takes the spare height. The widgets are made from the controls of LiveReadings, so
 * presses act through that object; saving also needs the file dialog opened here. The readings and
 * the table are held by reference, so both must outlive the frame.
 */
#include "qt/live_readings_view.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "maintenance/live_readings.h"
#include "platform/texts.h"
#include "qt/controls_view.h"
#include "qt/live_chart.h"
#include "qt/translation.h"

namespace rx::qt {

QGroupBox* makeLiveReadingsFrame(maintenance::LiveReadings& live, channels::ChannelTable& table, QWidget* parent) {
  QGroupBox* frame = makeFrame(live.frame, parent);
  auto* commands = new QHBoxLayout;
  // The row joins the frame's layout only further down, so each button is given the frame as its
  // parent here.
  const auto addButton = [commands, frame](Button& button, const char* objectName) {
    QPushButton* widget = makeButton(button, frame);
    widget->setObjectName(QLatin1String(objectName));
    commands->addWidget(widget);
  };
  addButton(live.liveButton, "liveButton");
  addButton(live.pauseButton, "pauseButton");
  commands->addSpacing(16);
  commands->addWidget(makeLabel(live.spanCaption, frame));
  QComboBox* span = makeComboBox(live.spanBox, frame);
  span->setObjectName(QStringLiteral("spanBox"));
  span->setAccessibleDescription(shown(RX_TR("rx", "时间跨度")));
  commands->addWidget(span);
  commands->addSpacing(16);
  // Why the reading stopped, beside the commands, where the eye is when it stops.
  QLabel* state = makeLabel(live.state, frame);
  state->setObjectName(QStringLiteral("liveState"));
  // Stretch 1 gives the state text the spare width and keeps the save button at the right end.
  commands->addWidget(state, 1);
  addButton(live.saveButton, "saveReadingsButton");

  auto* layout = new QVBoxLayout(frame);
  layout->addLayout(commands);
  layout->addWidget(new LiveChart(live, table, frame), 1);

  // The frame is the dialog's parent, so it must still exist whenever this event is raised.
  live.saveButton.click.connect([&live, frame] {
    QFileDialog dialog(frame, shown(RX_TR("rx", "保存读数")), QString(), shown(RX_TR("rx", "CSV 文件 (*.csv)")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Cancelling ends here, before save() is called.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    live.save(std::filesystem::path(dialog.selectedFiles().constFirst().toStdU16String()));
  });
  return frame;
}

}  // namespace rx::qt
