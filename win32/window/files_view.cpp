#include "win32/window/files_view.h"

#include <commdlg.h>

#include <filesystem>
#include <optional>

#include "files/configuration_files.h"
#include "files/file_texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/language.h"
#include "win32/window/tool_settings.h"

namespace rx::win32 {
namespace {

// The dialog's filter from the core's "NAME (*.json)": the name, then its pattern.
std::wstring filterOf(const std::wstring& filter) {
  const std::size_t open = filter.rfind(L'(');
  const std::size_t close = filter.rfind(L')');
  const std::wstring pattern =
      open != std::wstring::npos && close > open ? filter.substr(open + 1, close - open - 1) : L"*.*";
  return filter + L'\0' + pattern + L'\0' + L'\0';
}

// The file the operator picked, or none when they cancelled.
std::optional<std::filesystem::path> chooseFile(HWND owner, const Text& title, bool save, ToolSettings& settings) {
  wchar_t file[MAX_PATH * 4] = {};
  const std::wstring caption = shown(title);
  const std::wstring filter = filterOf(shown(files::FileFilter));
  const std::wstring folder = settings.lastFolder();
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file;
  dialog.nMaxFile = static_cast<DWORD>(std::size(file));
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = caption.c_str();
  dialog.lpstrDefExt = L"json";
  dialog.Flags = OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                 (save ? OFN_OVERWRITEPROMPT : static_cast<DWORD>(OFN_FILEMUSTEXIST));
  if (!(save ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog))) return std::nullopt;
  const std::filesystem::path chosen(file);
  settings.setLastFolder(chosen.parent_path().wstring());
  return chosen;
}

}  // namespace

void addFileButtons(files::ConfigurationFiles& commands, Box& line, Surface& s, ToolSettings& settings) {
  for (Button* button : {&commands.saveButton, &commands.openButton, &commands.compareButton})
    line.add(control(makeButton(*button, s), s.buttonSize(shown(button->caption()))));
  const HWND owner = s.window();
  commands.saveButton.click.connect([&commands, &settings, owner] {
    if (const auto file = chooseFile(owner, files::SaveTitle, true, settings)) commands.save(*file);
  });
  commands.openButton.click.connect([&commands, &settings, owner] {
    if (const auto file = chooseFile(owner, files::OpenTitle, false, settings)) commands.open(*file);
  });
  commands.compareButton.click.connect([&commands, &settings, owner] {
    if (const auto file = chooseFile(owner, files::CompareCaption, false, settings)) commands.compare(*file);
  });
}

}  // namespace rx::win32
