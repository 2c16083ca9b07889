#pragma once
// The system's own words for an error number, in the user's language.

#include <windows.h>

#include "platform/text.h"

namespace rx::win32 {

// Empty when the system has no message for the number.
Text systemMessage(DWORD error);

}  // namespace rx::win32
