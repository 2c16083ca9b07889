#pragma once
// The system's dialogs to open and save a file.

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/text.h"

namespace rx::win32 {

struct FileDialog {
  Text title;
  Text filter;               // the core's "NAME (*.ext)"
  const wchar_t* extension;  // added to a name typed without one
  bool save = false;
  std::wstring folder;  // where it starts; empty: where the system chooses
};

// The file the operator picked, or none when they cancelled.
std::optional<std::filesystem::path> chooseFile(HWND owner, const FileDialog& dialog);

}  // namespace rx::win32
