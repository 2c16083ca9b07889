#include "win32/cli/console_output.h"

namespace rx::win32 {

ConsoleEscapes::ConsoleEscapes(std::FILE* stream)
    : handle_(::GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
  // Only a console has a mode: a file, a pipe and NUL have none.
  if (handle_ == INVALID_HANDLE_VALUE || handle_ == nullptr || !::GetConsoleMode(handle_, &before_)) return;
  on_ = ::SetConsoleMode(handle_, before_ | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

ConsoleEscapes::~ConsoleEscapes() {
  if (on_) ::SetConsoleMode(handle_, before_);
}

}  // namespace rx::win32
