#pragma once
// The system's file dialogs, starting in the folder last used and remembering the one
// chosen.

#include <windows.h>

#include <filesystem>
#include <optional>

#include "platform/text.h"

namespace rx::win32 {

class ToolSettings;

enum class FileUse {
  Open,    // the file must exist
  Save,    // a file that exists is replaced, after asking
  Append,  // a file that exists grows: nothing to ask
};

// The file the operator picked, or none when they cancelled. filters is the tool's
// "NAME (*.ext)", several joined by ";;"; a name typed without an extension gets the
// chosen filter's.
std::optional<std::filesystem::path> chooseFile(HWND owner, const Text& title, const Text& filters, FileUse use,
                                                ToolSettings& settings);

}  // namespace rx::win32
