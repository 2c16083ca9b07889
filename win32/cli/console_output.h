#pragma once
// Whether a standard stream is a console that draws the progress lines in place.

#include <windows.h>

#include <cstdio>

namespace rx::win32 {

// Turns on the escape sequences that move the cursor on a console that takes them
// (Windows 10 and later) for its life, and gives the console its mode back after. A
// file, a pipe, NUL or an older console gets plain lines.
class ConsoleEscapes {
 public:
  explicit ConsoleEscapes(std::FILE* stream);
  ~ConsoleEscapes();
  ConsoleEscapes(const ConsoleEscapes&) = delete;
  ConsoleEscapes& operator=(const ConsoleEscapes&) = delete;

  bool drawInPlace() const { return on_; }

 private:
  HANDLE handle_;
  DWORD before_ = 0;
  bool on_ = false;
};

}  // namespace rx::win32
