/*
 * Fills in an OPENFILENAMEW from a FileDialog, runs the system's open or save dialog over the
 * owner window, and returns the chosen path.
 */
#include "win32/window/file_dialog.h"

#include <commdlg.h>

#include "win32/window/language.h"

namespace rx::win32 {
namespace {

// The dialog's filter from the core's "NAME (*.json)": the name, then its pattern.
std::wstring filterOf(const std::wstring& filter) {
  // "JSON (*.json)" has its brackets at 5 and 12, which gives the six characters "*.json"; a text
  // without brackets gets the pattern for all files.
  const std::size_t open = filter.rfind(L'(');
  const std::size_t close = filter.rfind(L')');
  const std::wstring pattern =
      open != std::wstring::npos && close > open ? filter.substr(open + 1, close - open - 1) : L"*.*";
  // Windows reads null-ended strings in pairs up to an empty one, hence the two nulls at the end.
  return filter + L'\0' + pattern + L'\0' + L'\0';
}

}  // namespace

std::optional<std::filesystem::path> chooseFile(HWND owner, const FileDialog& choice) {
  wchar_t file[MAX_PATH * 4] = {};
  // Kept in locals so that the pointers below stay valid while the dialog runs.
  const std::wstring caption = shown(choice.title);
  const std::wstring filter = filterOf(shown(choice.filter));
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file;
  dialog.nMaxFile = static_cast<DWORD>(std::size(file));
  dialog.lpstrInitialDir = choice.folder.empty() ? nullptr : choice.folder.c_str();
  dialog.lpstrTitle = caption.c_str();
  dialog.lpstrDefExt = choice.extension;
  dialog.Flags =
      OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | (choice.save ? OFN_OVERWRITEPROMPT : static_cast<DWORD>(OFN_FILEMUSTEXIST));
  if (!(choice.save ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog))) return std::nullopt;
  return std::filesystem::path(file);
}

}  // namespace rx::win32
