#include "win32/cli/console_output.h"

#include <windows.h>

namespace rx::win32 {

bool drawsInPlace(std::FILE* stream) {
  const HANDLE handle = ::GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  // Only a console has a mode: a file, a pipe and NUL have none.
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !::GetConsoleMode(handle, &mode)) return false;
  return ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace rx::win32
