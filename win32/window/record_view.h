#pragma once
// 记录文件… beside the main window's commands: the file chosen in a save dialog that
// appends rather than replaces, remembered from one run to the next.

namespace rx {
class ModuleRecord;
}

namespace rx::win32 {

class MainWindowView;
class ToolSettings;

void addRecordButton(ModuleRecord& record, MainWindowView& main, ToolSettings& settings);

}  // namespace rx::win32
