#pragma once
// A control's name for screen readers where its text is not its name: a check box of the
// channel table is "DI1 号码3", not "号码3". The control answers the reader's WM_GETOBJECT
// with the system's own accessible object for it, but for its name.

#include <windows.h>

#include <string>

namespace rx::win32 {

void setAccessibleName(HWND control, const std::wstring& name);

// The name a reader gets for the control, through the system's accessibility layer, or
// empty when it has none.
std::wstring accessibleNameOf(HWND control);

}  // namespace rx::win32
