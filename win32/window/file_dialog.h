#pragma once
// The system's dialog that chooses a file to open or to save.

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/text.h"

namespace rx::win32 {

struct FileChoice {
  Text title;
  Text filter;               // "NAME (*.ext)", as the core words it
  const wchar_t* extension;  // added to a name typed without one
  bool save = false;         // asks before overwriting; else the file must exist
  std::wstring folder;       // where it starts; empty: the system's choice
};

// The file the operator picked, or none when they cancelled.
std::optional<std::filesystem::path> chooseFile(HWND owner, const FileChoice& choice);

}  // namespace rx::win32
