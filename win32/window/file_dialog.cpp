#include "win32/window/file_dialog.h"

#include <commdlg.h>

#include <string>

#include "win32/window/language.h"
#include "win32/window/tool_settings.h"

namespace rx::win32 {
namespace {

// The dialog's filter list from "NAME (*.csv);;NAME (*.jsonl)": each name, then its pattern.
std::wstring filterList(const std::wstring& filters) {
  std::wstring list;
  for (std::size_t from = 0; from <= filters.size();) {
    std::size_t end = filters.find(L";;", from);
    if (end == std::wstring::npos) end = filters.size();
    const std::wstring filter = filters.substr(from, end - from);
    const std::size_t open = filter.rfind(L'(');
    const std::size_t close = filter.rfind(L')');
    const std::wstring pattern =
        open != std::wstring::npos && close > open ? filter.substr(open + 1, close - open - 1) : L"*.*";
    list += filter + L'\0' + pattern + L'\0';
    from = end + 2;
  }
  return list + L'\0';
}

// The first filter's extension, without its dot: the dialog then adds the chosen one's.
std::wstring firstExtension(const std::wstring& filters) {
  const std::size_t dot = filters.find(L"*.");
  if (dot == std::wstring::npos) return {};
  const std::size_t end = filters.find_first_of(L" ;)", dot);
  return filters.substr(dot + 2, end == std::wstring::npos ? std::wstring::npos : end - dot - 2);
}

}  // namespace

std::optional<std::filesystem::path> chooseFile(HWND owner, const Text& title, const Text& filters, FileUse use,
                                                ToolSettings& settings) {
  wchar_t file[MAX_PATH * 4] = {};
  const std::wstring caption = shown(title);
  const std::wstring shownFilters = shown(filters);
  const std::wstring list = filterList(shownFilters);
  const std::wstring extension = firstExtension(shownFilters);
  const std::wstring folder = settings.lastFolder();
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = list.c_str();
  dialog.lpstrFile = file;
  dialog.nMaxFile = static_cast<DWORD>(std::size(file));
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = caption.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  dialog.Flags = OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
  if (use == FileUse::Open) dialog.Flags |= OFN_FILEMUSTEXIST;
  if (use == FileUse::Save) dialog.Flags |= OFN_OVERWRITEPROMPT;
  if (!(use == FileUse::Open ? ::GetOpenFileNameW(&dialog) : ::GetSaveFileNameW(&dialog))) return std::nullopt;
  const std::filesystem::path chosen(file);
  settings.setLastFolder(chosen.parent_path().wstring());
  return chosen;
}

}  // namespace rx::win32
