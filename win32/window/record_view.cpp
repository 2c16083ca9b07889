/*
 * Adds the record button to the main window and ties the record to the remembered file setting. A
 * file chosen in the dialog is opened first and remembered after; at the start the remembered one
 * is opened again.
 */
#include "win32/window/record_view.h"

#include <filesystem>

#include "tool/module_record.h"
#include "win32/window/controls_view.h"
#include "win32/window/file_dialog.h"
#include "win32/window/language.h"
#include "win32/window/main_window_view.h"
#include "win32/window/tool_settings.h"

namespace rx::win32 {

void addRecordButton(ModuleRecord& record, MainWindowView& main, ToolSettings& settings) {
  Surface& s = main.surface();
  main.addCommand(makeButton(record.recordButton, s), s.buttonSize(shown(record.recordButton.caption())));
  record.shown = [](const Text& text) { return utf8(fromWide(shown(text))); };
  const HWND owner = s.window();
  record.fileWanted.connect([&record, &settings, owner] {
    // The record grows: choosing a file that exists appends to it.
    const auto file = chooseFile(owner, RX_TR("rx", "记录文件"),
                                 RX_TR("rx", "CSV 文件 (*.csv);;JSON lines 文件 (*.jsonl)"), FileUse::Append, settings);
    // A cancelled dialog or a file that cannot be recorded to leaves the setting as it was.
    if (file && record.recordTo(*file)) settings.setRecordFile(file->wstring());
  });
  record.recordButton.click.connect([&record, &settings] {
    if (!record.file()) settings.setRecordFile({});
  });
  const std::wstring remembered = settings.recordFile();
  // A remembered file that no longer opens is forgotten, so the next start does not try it again.
  if (!remembered.empty() && !record.recordTo(std::filesystem::path(remembered))) settings.setRecordFile({});
}

}  // namespace rx::win32
