/*
 * Puts the record button on the main window and ties the record to the settings, so that recording
 * resumes in the next run. A file name is stored only after recordTo has accepted it.
 */
#include "qt/record_view.h"

#include <QFileDialog>
#include <QPushButton>
#include <filesystem>

#include "qt/controls_view.h"
#include "qt/main_window_view.h"
#include "qt/tool_settings.h"
#include "qt/translation.h"
#include "tool/module_record.h"

namespace rx::qt {

void addRecordButton(ModuleRecord& record, MainWindowView& main, ToolSettings& settings) {
  QPushButton* button = makeButton(record.recordButton, &main);
  button->setObjectName(QStringLiteral("recordFileButton"));
  main.addCommand(button);
  record.shown = [](const Text& text) { return shown(text).toStdString(); };
  // The handlers hold references: record, main and settings must outlive these connections.
  record.fileWanted.connect([&record, &main, &settings] {
    // The record grows: choosing a file that exists appends to it.
    const QString file = QFileDialog::getSaveFileName(
        &main, shown(RX_TR("rx", "记录文件")), settings.lastFolder(),
        shown(RX_TR("rx", "CSV 文件 (*.csv);;JSON lines 文件 (*.jsonl)")), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (!file.isEmpty() && record.recordTo(std::filesystem::path(file.toStdU16String())))
      settings.setRecordFile(file);
  });
  // A click that finds the record without a file forgets the stored name, or the next start would
  // resume recording.
  record.recordButton.click.connect([&record, &settings] {
    if (!record.file()) settings.setRecordFile({});
  });
  const QString remembered = settings.recordFile();
  // A remembered file that is refused is forgotten, not tried again at each start.
  if (!remembered.isEmpty() && !record.recordTo(std::filesystem::path(remembered.toStdU16String())))
    settings.setRecordFile({});
}

}  // namespace rx::qt
