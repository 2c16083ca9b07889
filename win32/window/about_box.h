#pragma once
// The About box, from the "?" at the end of the main window's status line: the version,
// the maker, the licence, and the other language, named in itself, to start in next time.

#include "win32/window/window_view.h"

namespace rx::win32 {

class MainWindowView;
class ToolSettings;

void addAboutButton(MainWindowView& main, ToolSettings& settings);

}  // namespace rx::win32
