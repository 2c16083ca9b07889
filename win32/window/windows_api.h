#pragma once
// The Win32 API for the window program, included before anything else (the target
// forces it): windows.h names MessageBoxW MessageBox, which is the core's message box
// class; the function is called by its own name here.

#include <windows.h>

#undef MessageBox
